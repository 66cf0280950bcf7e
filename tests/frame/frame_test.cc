// The frame around every driver: the context it builds, the final flush and
// the read error, which stand over the driver's result.
#include "prst/frame.h"

#include <gtest/gtest.h>

#include <string>

#include "prst/stream.h"
#include "support/memory_run.h"

namespace {

using testing_support::MemoryOptions;
using testing_support::RunInMemory;

// Copies the input to the output and returns what the test asks for.
int copyResult = 0;
int CopyDriver(prst::FilterContext* ctx) {
  if (ctx->ebcdicOutput != 0 || ctx->lineCount != 0) return 42;
  for (int c = ctx->input->Get(); c != -1; c = ctx->input->Get())
    ctx->output->Put(static_cast<uint8_t>(c));
  return copyResult;
}

TEST(Frame, DriverResultBecomesTheStatus) {
  for (int result : {0, -1}) {
    copyResult = result;
    auto r = RunInMemory(CopyDriver, "abc");
    EXPECT_EQ(r.out, "abc");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, result & 0xFF);
  }
  copyResult = 0;
}

// All the output waits in the buffer; the final flush fails. That is lost
// output: status 1, no message, whatever the driver returned.
TEST(Frame, FailedFinalFlushGivesOne) {
  MemoryOptions options;
  options.failOutputAfter = 1;
  for (int result : {0, -1}) {
    copyResult = result;
    auto r = RunInMemory(CopyDriver, "abc", options);
    EXPECT_EQ(r.out, "a");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
  }
  copyResult = 0;
}

// A read error in the middle of the input reads as its end, but the run is
// not complete: the frame names the error and gives status 1.
TEST(Frame, ReadErrorIsReportedAndGivesOne) {
  MemoryOptions options;
  options.readErrorAt = 5;
  options.inputCapacity = 2;
  auto r = RunInMemory(CopyDriver, "abcdefgh", options);
  EXPECT_EQ(r.out, "abcde");
  EXPECT_EQ(r.err, "Read error on standard input: Input/output error\n");
  EXPECT_EQ(r.status, 1);
}

TEST(Frame, EmptyInputIsAFullRun) {
  auto r = RunInMemory(CopyDriver, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
