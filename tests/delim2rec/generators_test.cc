// delim2rec carries the record generators whose message texts go out
// through toEBCDIC. No conversion path writes them, so they are reached here.
#include <gtest/gtest.h>

#include "delim2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryContext;

// The record is a two-byte big-endian length, the control byte 0x09 and the translated text;
// length 0x000B counts the control byte plus ten text bytes.
TEST(Delim2recGenerators, ReportEndGoesOutInEbcdic) {
  MemoryContext ctx("");
  EXPECT_EQ(delim2rec::VFGenerateRSTACK(ctx.get()), 0);
  EXPECT_EQ(Hex(ctx.out()), Hex(Bytes("00 0B 09 D9 C5 D7 D6 D9 E3 40 C5 D5 C4")));
}

TEST(Delim2recGenerators, PrintErrorGoesOutInEbcdic) {
  MemoryContext ctx("");
  EXPECT_EQ(delim2rec::VFGeneratePrintError(ctx.get()), 0);
  EXPECT_EQ(Hex(ctx.out()),
            Hex(Bytes("00 14 09 C5 99 99 96 99 6B 40 C5 99 99 96 99 6B 40 C5 99 99 96 99")));
}

// Only the text goes through toEBCDIC: the length 00 05 counts 0x09 plus four text bytes, and an
// empty text still gives a record of length 1.
TEST(Delim2recGenerators, RecordTranslatesTextButNotLengthOrControlByte) {
  MemoryContext ctx("");
  delim2rec::VFGenerateRecord(ctx.get(), "\x80\xB5\xFF" "A");
  delim2rec::VFGenerateRecord(ctx.get(), "");
  EXPECT_EQ(Hex(ctx.out()), Hex(Bytes("00 05 09 E0 B5 0B C1 | 00 01 09")));
}

// A control-only record is length 00 01 followed by the given byte, written as passed.
TEST(Delim2recGenerators, ControlOnlyRecord) {
  MemoryContext ctx("");
  EXPECT_EQ(delim2rec::VFGenerateCC(ctx.get(), 0x8B), 0);
  delim2rec::VFGenerateCC(ctx.get(), 0x0B);
  EXPECT_EQ(Hex(ctx.out()), Hex(Bytes("00 01 8B | 00 01 0B")));
}

}  // namespace
