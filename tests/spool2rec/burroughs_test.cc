// What whole runs of Burroughs input cannot show: the writer's refusal of a
// line without its digits, digit values of bytes the control test never lets
// through, and the write-failure escape at every byte of the output.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "spool2rec.h"
#include "support/memory_run.h"

namespace {

using testing_support::CapturedReport;
using testing_support::MemoryContext;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;

TEST(BurroughsWriter, LineWithoutAllDigitsIsCountedAndNotWritten) {
  for (int position : {3, 5, 6}) {
    MemoryContext ctx("");
    char buffer[spool2rec::kRecordBufferSize];
    std::memcpy(buffer, "\0\0\0" "0000ABC", 10);
    CapturedReport report;
    EXPECT_EQ(spool2rec::OutputBurroughsBuffer(ctx.get(), position, buffer, 0x09), -1);
    EXPECT_EQ(ctx->lineCount, 1);
    EXPECT_EQ(ctx.out(), "");
    EXPECT_EQ(report.text(), "\n Buffer Error: The size of the buffer is less than 1.\n");
  }
}

TEST(BurroughsDecoding, ShortLineTakesNoDigitsFromTheBuffer) {
  // Bytes 4-6 still hold "100" from an earlier line; the line itself is the
  // one digit '0'. Its missing digits are not 1, 0, 0: nothing spaces, and
  // the writer refuses the line.
  MemoryContext ctx("");
  char buffer[spool2rec::kRecordBufferSize];
  std::memcpy(buffer, "\0\0\0" "0100X", 8);
  CapturedReport report;
  spool2rec::CalculateBurroughsCC(ctx.get(), 4, buffer, 0x09);
  EXPECT_EQ(ctx.out(), "");
  EXPECT_EQ(report.text(), "\n Buffer Error: The size of the buffer is less than 1.\n");
}

TEST(BurroughsDecoding, IntValueGivesDigitsTheirValueAndEverythingElseZero) {
  for (int c = -1; c < 512; c++) {
    int low = c & 0xFF;
    int expected = low >= '0' && low <= '9' ? low - '0' : 0;
    EXPECT_EQ(spool2rec::IntValue(c), expected) << c;
  }
}

TEST(BurroughsRun, FailedWriteAtEveryByteEndsTheRunSilently) {
  const std::string input =
      "0000AB\n0700X\n0022Y\n0103Z\n0000#QTLN1\n0000DJRP\n0000\n0000#QTLNZ\n";
  testing_support::RunResult full = RunInMemory(spool2rec::PrstMain, input);
  ASSERT_EQ(full.status, 0);
  for (size_t limit = 0; limit < full.out.size(); limit++) {
    MemoryOptions options;
    options.failOutputAfter = limit;
    options.outputCapacity = 0;
    testing_support::RunResult r = RunInMemory(spool2rec::PrstMain, input, options);
    EXPECT_EQ(r.status, 1) << limit;
    EXPECT_EQ(r.out, full.out.substr(0, limit)) << limit;
    // Messages of the lines before the failure may stand; no failure line,
    // and nothing of the last line, which comes after every record.
    EXPECT_EQ(r.err.find("PARSING FAILED"), std::string::npos) << limit;
    EXPECT_EQ(full.err.compare(0, r.err.size(), r.err), 0) << limit;
    EXPECT_EQ(r.err.find("#QTLNZ line deleted"), std::string::npos) << limit;
  }
}

}  // namespace
