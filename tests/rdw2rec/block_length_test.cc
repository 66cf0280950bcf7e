// The block-descriptor reader: no run reaches it, so it is driven directly.
#include <gtest/gtest.h>

#include "rdw2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::CapturedReport;
using testing_support::MemoryContext;

// One direct call of the block-descriptor reader: the input bytes, the value it returns, the
// length it stores, and the message it reports.
struct BlockCase {
  const char* name;
  const char* input;
  int result;
  // The length stored is the 16-bit big-endian field minus 4. For example, "01 04" gives 260 - 4 =
  // 256 and "00 00" gives -4. It is -1 whenever the input runs out during the call.
  int blockLength;
  int next;        // the byte read after the call: how far the reader went
  const char* err;  // in the notation of bytes.h
};

// In "first pad bad", the reader stops at the nonzero first pad, so the byte read next is the
// unread second pad, 0x00.
const BlockCase kCases[] = {
    {"good block", "01 04 00 00 AA", 0, 256, 0xAA, "\"\""},
    {"length 4 gives 0", "00 04 00 00 AA", 0, 0, 0xAA, "\"\""},
    {"largest length", "FF FF 00 00", 0, 65531, -1, "\"\""},
    {"length below 4 goes negative", "00 02 00 00", 0, -2, -1, "\"\""},
    {"length 0", "00 00 00 00", 0, -4, -1, "\"\""},
    {"empty input", "", -1, -1, -1, "\"\""},
    {"one byte", "01", -1, -1, -1, "\"VF0001F: Get Block Length Premature EOF.\\n\""},
    {"first pad bad: second not read", "00 0A 05 00 AA", -1, 6, 0x00,
     "\"VF0001E: Get Block Length Non-zero pad.\\n\""
     "\"VF0001E:  - Please contact Valdrin Technical Support.\\n\""
     "\"MSByte:  0 LSByte:  5n\""},
    {"second pad bad", "AB 0A 00 FF AA", -1, 0xAB0A - 4, 0xAA,
     "\"VF0001E: Get Block Length Non-zero pad.\\n\""
     "\"VF0001E:  - Please contact Valdrin Technical Support.\\n\""
     "\"MSByte: AB LSByte: FFn\""},
    {"input ends at the first pad", "12 34", -1, -1, -1,
     "\"VF0001E: Get Block Length Non-zero pad.\\n\""
     "\"VF0001E:  - Please contact Valdrin Technical Support.\\n\""
     "\"MSByte: 12 LSByte: FFFFFFFFn\""},
    {"input ends at the second pad", "00 08 00", -1, -1, -1,
     "\"VF0001E: Get Block Length Non-zero pad.\\n\""
     "\"VF0001E:  - Please contact Valdrin Technical Support.\\n\""
     "\"MSByte:  0 LSByte: FFFFFFFFn\""},
};

TEST(RdwBlockLength, Cases) {
  for (const BlockCase& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryContext ctx(Bytes(c.input));
    CapturedReport report;
    // This starts at a value no case expects, so each case shows that the reader did store a
    // length.
    int blockLength = 12345;
    EXPECT_EQ(rdw2rec::VFMetaGetBlockLength(ctx.get(), &blockLength), c.result);
    EXPECT_EQ(blockLength, c.blockLength);
    EXPECT_EQ(report.text(), Bytes(c.err));
    // Reading one more byte shows where the reader stopped. A result of -1 means nothing was left.
    EXPECT_EQ(ctx.in().Get(), c.next);
    // The reader writes no output, whether it succeeds or fails.
    EXPECT_EQ(ctx.out(), "");
  }
}

}  // namespace
