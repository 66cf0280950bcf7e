// The block-descriptor reader, which no run of spool2rec calls, and the
// field width, which every run starts afresh.
#include <gtest/gtest.h>

#include <string>

#include "prst/messages.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::CapturedReport;
using testing_support::Hex;
using testing_support::MemoryContext;

const std::string kPadLines =
    std::string(prst::kMsgBlockLengthPad) + prst::kMsgBlockLengthSupport;

struct BlockCase {
  const char* name;
  const char* in;
  int result;
  int length;
  const char* err;
  const char* rest;  // the input left behind the descriptor
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockLength : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockLength, Reads) {
  const BlockCase& c = GetParam();
  MemoryContext ctx(Bytes(c.in));
  CapturedReport report;
  int length = 12345;
  EXPECT_EQ(spool2rec::VFMetaGetBlockLength(ctx.get(), &length), c.result);
  EXPECT_EQ(length, c.length);
  EXPECT_EQ(report.text(), c.err);
  std::string rest;
  for (int b = ctx.in().Get(); b != -1; b = ctx.in().Get()) rest += static_cast<char>(b);
  EXPECT_EQ(Hex(rest), Hex(Bytes(c.rest)));
  EXPECT_EQ(ctx.out(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, BlockLength,
    testing::Values(
        BlockCase{"Good", "00 08 00 00 AA", 0, 4, "", "AA"},
        BlockCase{"LargestLength", "FF FF 00 00", 0, 65531, "", ""},
        // The length is stored before the pad bytes are looked at and stays.
        BlockCase{"SecondPadBad", "00 08 00 07 AA", -1, 4, kPadLines.c_str(), "AA"},
        BlockCase{"FirstPadBadSecondNotRead", "00 08 05 00 AA", -1, 4, kPadLines.c_str(),
                  "00 AA"},
        BlockCase{"PadFF", "00 08 FF 00", -1, 4, kPadLines.c_str(), "00"},
        // The end of input counts as a bad pad byte and marks the length -1.
        BlockCase{"EndAtFirstPad", "00 08", -1, -1, kPadLines.c_str(), ""},
        BlockCase{"EndAtSecondPad", "00 08 00", -1, -1, kPadLines.c_str(), ""},
        BlockCase{"EndAfterHighByte", "00", -1, -1, prst::kMsgBlockLengthEof, ""},
        BlockCase{"EmptyInput", "", -1, -1, "", ""},
        // Lengths below 4 give -4 to -1 with the result 0; no caller gives
        // them a meaning.
        BlockCase{"LengthZero", "00 00 00 00", 0, -4, "", ""},
        BlockCase{"LengthThree", "00 03 00 00", 0, -1, "", ""}),
    [](const testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// Tests make many runs in one process; a 2-byte BARR spool run must not
// leave its field width to the next run.
TEST(BarrSpool, FieldWidthStartsAtOneInEveryRun) {
  auto wide = testing_support::RunInMemory(spool2rec::PrstMain,
                                           Bytes("76 00 00 FF 03 00 4E 41 42 00 00"));
  EXPECT_EQ(Hex(wide.out), "00 03 01 41 42");
  EXPECT_EQ(spool2rec::lengthSize, 2);
  auto narrow = testing_support::RunInMemory(spool2rec::PrstMain,
                                             Bytes("76 00 00 00 03 4E 41 42 00"));
  EXPECT_EQ(Hex(narrow.out), "00 03 01 41 42");
  EXPECT_EQ(narrow.err, "");
  EXPECT_EQ(spool2rec::lengthSize, 1);
}

}  // namespace

namespace {

// A read error inside a record reads as its end: the reader reports the
// premature end as always, and the frame then names the read error and
// gives status 1, so the cut record never passes as a complete run.
TEST(BarrSpool, ReadErrorInsideARecord) {
  testing_support::MemoryOptions options;
  options.readErrorAt = 7;
  auto r = testing_support::RunInMemory(
      spool2rec::PrstMain, Bytes("76 00 00 00 05 4E 41 42 43 44 00"), options);
  EXPECT_EQ(Hex(r.out), "00 05 01 41");
  EXPECT_EQ(r.err, std::string(prst::kMsgPrematureEof) + prst::kMsgProcessRecordEof +
                       prst::kMsgProcessRecordSupport +
                       "Read error on standard input: Input/output error\n");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
