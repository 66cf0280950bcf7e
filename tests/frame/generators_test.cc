// The record generators in both sets: text as it stands for spool2rec, text
// through toEBCDIC for the other programs (the table itself is tested on its
// own, entry by entry).
#include "prst/generators.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryContext;

TEST(Generators, ControlOnlyRecords) {
  MemoryContext ctx("");
  EXPECT_EQ(prst::VFGenerateCC(ctx.get(), prst::SkipImmedCh1), 0);
  EXPECT_EQ(prst::VFGenerateCC(ctx.get(), prst::SpaceImmed1), 0);
  EXPECT_EQ(prst::VFGenerateCC(ctx.get(), 0x1C9), 0);  // only the low byte counts
  prst::GenerateSkipImmedCh1(ctx.get());
  EXPECT_EQ(Hex(ctx.out()), Hex(Bytes("00 01 8B | 00 01 0B | 00 01 C9 | 00 01 8B")));
}

// The machine control bytes by name, as the printers read them.
TEST(Generators, MachineCCValues) {
  const int named[][2] = {{prst::WriteNoSpace, 0x01}, {prst::WriteSpace1, 0x09},
                          {prst::WriteSpace2, 0x11},  {prst::WriteSpace3, 0x19},
                          {prst::SpaceImmed1, 0x0B},  {prst::SpaceImmed2, 0x13},
                          {prst::SpaceImmed3, 0x1B},  {prst::WriteSkipCh1, 0x89},
                          {prst::SkipImmedCh1, 0x8B}};
  for (auto [value, expected] : named) EXPECT_EQ(value, expected);
  const int writeSkip[] = {0x89, 0x91, 0x99, 0xA1, 0xA9, 0xB1, 0xB9, 0xC1, 0xC9};
  const int skipImmed[] = {0x8B, 0x93, 0x9B, 0xA3, 0xAB, 0xB3, 0xBB, 0xC3, 0xCB};
  for (int channel = 1; channel <= 9; channel++) {
    EXPECT_EQ(prst::WriteSkipCh(channel), writeSkip[channel - 1]) << "channel " << channel;
    EXPECT_EQ(prst::SkipImmedCh(channel), skipImmed[channel - 1]) << "channel " << channel;
  }
}

struct MessageCase {
  const char* name;
  int (*generate)(prst::FilterContext*);
  const char* bytes;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageRecord : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageRecord, Bytes) {
  MemoryContext ctx("");
  EXPECT_EQ(GetParam().generate(ctx.get()), 0);
  EXPECT_EQ(Hex(ctx.out()), Hex(Bytes(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    BothSets, MessageRecord,
    testing::Values(
        MessageCase{"PlainReportEnd", prst::plain::VFGenerateRSTACK,
                    "00 0B 09 52 45 50 4F 52 54 20 45 4E 44"},
        MessageCase{"EbcdicReportEnd", prst::ebcdic::VFGenerateRSTACK,
                    "00 0B 09 D9 C5 D7 D6 D9 E3 40 C5 D5 C4"},
        MessageCase{"PlainPrintError", prst::plain::VFGeneratePrintError,
                    "00 14 09 \"Error, Error, Error\""},
        MessageCase{"EbcdicPrintError", prst::ebcdic::VFGeneratePrintError,
                    "00 14 09 C5 99 99 96 99 6B 40 C5 99 99 96 99 6B 40 C5 99 99 96 99"},
        MessageCase{"PlainEmptyText",
                    [](prst::FilterContext* c) { return prst::plain::VFGenerateRecord(c, ""); },
                    "00 01 09"},
        MessageCase{"EbcdicEmptyText",
                    [](prst::FilterContext* c) { return prst::ebcdic::VFGenerateRecord(c, ""); },
                    "00 01 09"},
        // Bytes 0x80-0xFF are taken as unsigned: entries 128-255 of the table.
        MessageCase{"PlainHighBytes",
                    [](prst::FilterContext* c) {
                      return prst::plain::VFGenerateRecord(c, "\x80\xB5\xFF\x0A");
                    },
                    "00 05 09 80 B5 FF 0A"},
        MessageCase{"EbcdicHighBytes",
                    [](prst::FilterContext* c) {
                      return prst::ebcdic::VFGenerateRecord(c, "\x80\xB5\xFF\x0A\x8D\xE5");
                    },
                    "00 07 09 E0 B5 0B 25 9D 25"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// A text longer than the length field can count is cut to 65534 bytes, so
// the record stays well formed: length FF FF, then 0x09 and 65534 bytes.
TEST(Generators, TooLongTextIsCutTo65534Bytes) {
  for (size_t n : {size_t{65534}, size_t{65535}, size_t{70000}}) {
    std::string text(n, 'A');
    text[prst::kMaxMessageText - 1] = 'z';  // the last byte kept
    MemoryContext plain("");
    prst::plain::VFGenerateRecord(plain.get(), text.c_str());
    std::string out = plain.out();
    ASSERT_EQ(out.size(), 3u + 65534u) << n;
    EXPECT_EQ(Hex(out.substr(0, 4)), "FF FF 09 41") << n;
    EXPECT_EQ(out.back(), 'z') << n;

    MemoryContext ebcdic("");
    prst::ebcdic::VFGenerateRecord(ebcdic.get(), text.c_str());
    out = ebcdic.out();
    ASSERT_EQ(out.size(), 3u + 65534u) << n;
    EXPECT_EQ(Hex(out.substr(0, 4)), "FF FF 09 C1") << n;
    EXPECT_EQ(static_cast<uint8_t>(out.back()), 0xA9) << n;
  }
}

TEST(Generators, TextOf65533BytesKeepsItsLength) {
  std::string text(65533, 'A');
  MemoryContext ctx("");
  prst::plain::VFGenerateRecord(ctx.get(), text.c_str());
  std::string out = ctx.out();
  EXPECT_EQ(out.size(), 3u + 65533u);
  EXPECT_EQ(Hex(out.substr(0, 3)), "FF FE 09");
}

// Every byte is a tested single-byte write: with no buffer, the write that
// fails throws before the generator writes anything further.
TEST(Generators, FailedByteWriteLeavesAtOnce) {
  testing_support::MemoryOptions options;
  options.outputCapacity = 0;
  for (size_t accepted = 0; accepted < 3; accepted++) {
    options.failOutputAfter = accepted;
    MemoryContext ctx("", options);
    EXPECT_THROW(prst::VFGenerateCC(ctx.get(), prst::SkipImmedCh1), prst::WriteFailure);
    EXPECT_EQ(Hex(ctx.out()), Hex(std::string("\x00\x01\x8B", 3).substr(0, accepted)));
  }
  for (size_t accepted : {0, 2, 3, 12}) {
    options.failOutputAfter = accepted;
    MemoryContext ctx("", options);
    EXPECT_THROW(prst::ebcdic::VFGenerateRSTACK(ctx.get()), prst::WriteFailure);
    EXPECT_EQ(Hex(ctx.out()),
              Hex(Bytes("00 0B 09 D9 C5 D7 D6 D9 E3 40 C5 D5 C4").substr(0, accepted)));
  }
}

}  // namespace
