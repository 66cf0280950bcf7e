// The ASCII-to-EBCDIC table, entry by entry, against the values the family
// has always written, and the message records that carry text through it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "delim2rec.h"
#include "prst/ebcdic.h"
#include "rdw2rec.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"
#include "text2rec.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryContext;

// Row r, column c holds the entry for byte 0xrc. 0x00-0x7F are code page 037
// but for 1C, 5B, 5D, 5E, 7B, 7D, 7E and 7F; 0x80-0xFF are the family's own.
const char* const kTableRows[16] = {
    /* 00 */ "00 01 02 03 37 2D 2E 2F 16 05 25 0B 0C 0D 0E 0F",
    /* 10 */ "10 11 12 13 3C 3D 32 26 18 19 3F 27 22 1D 1E 1F",
    /* 20 */ "40 5A 7F 7B 5B 6C 50 7D 4D 5D 5C 4E 6B 60 4B 61",
    /* 30 */ "F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 7A 5E 4C 7E 6E 6F",
    /* 40 */ "7C C1 C2 C3 C4 C5 C6 C7 C8 C9 D1 D2 D3 D4 D5 D6",
    /* 50 */ "D7 D8 D9 E2 E3 E4 E5 E6 E7 E8 E9 AD E0 BD 6A 6D",
    /* 60 */ "79 81 82 83 84 85 86 87 88 89 91 92 93 94 95 96",
    /* 70 */ "97 98 99 A2 A3 A4 A5 A6 A7 A8 A9 A1 4F AB AC BC",
    /* 80 */ "E0 E0 E0 E0 E0 E0 E0 E0 E0 E0 E0 E0 E0 9D DD DC",
    /* 90 */ "9A AA AF 9F 8F BE FE FD FC FB EF EE ED EB EA E1",
    /* A0 */ "DF DE DB DA CF CD CB CA BA 8A 78 75 74 73 72 71",
    /* B0 */ "B0 B1 B2 B3 B4 B5 B6 B7 B8 59 58 57 56 55 54 53",
    /* C0 */ "52 51 49 48 47 46 45 44 43 42 41 3F 3E 3D 3C 3B",
    /* D0 */ "3A 39 38 37 36 35 34 33 32 31 30 2F 2E 2D 2C 2B",
    /* E0 */ "2A 29 28 27 26 25 24 23 22 21 20 1F 1E 1D 1C 1B",
    /* F0 */ "1A 19 18 17 16 15 14 13 12 11 10 0F 0E 0D 0C 0B",
};

// The 256 entries in index order.
std::string ExpectedTable() {
  std::string table;
  for (const char* row : kTableRows) {
    std::string bytes = Bytes(row);
    EXPECT_EQ(bytes.size(), 16u) << row;
    table += bytes;
  }
  return table;
}

std::string Index(int b) {
  char name[8];
  std::snprintf(name, sizeof name, "0x%02X", b);
  return name;
}

TEST(EbcdicTable, EveryEntry) {
  const std::string expected = ExpectedTable();
  ASSERT_EQ(expected.size(), 256u);
  for (int b = 0; b < 256; b++)
    EXPECT_EQ(prst::toEBCDIC[b], static_cast<uint8_t>(expected[b])) << "entry " << Index(b);
}

// Every byte value but NUL in one message text: delim2rec, rdw2rec and
// text2rec write each through its own entry and leave the length and control
// byte alone; spool2rec writes the text as it stands.
TEST(EbcdicTable, MessageRecordsTranslateEveryTextByte) {
  const std::string expected = ExpectedTable();
  std::string text;
  for (int b = 1; b < 256; b++) text += static_cast<char>(b);

  struct Program {
    const char* name;
    int (*generate)(prst::FilterContext*, const char*);
    bool translates;
  };
  const Program programs[] = {{"delim2rec", delim2rec::VFGenerateRecord, true},
                              {"rdw2rec", rdw2rec::VFGenerateRecord, true},
                              {"text2rec", text2rec::VFGenerateRecord, true},
                              {"spool2rec", spool2rec::VFGenerateRecord, false}};
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    MemoryContext ctx("");
    EXPECT_EQ(p.generate(ctx.get(), text.c_str()), 0);
    const std::string out = ctx.out();
    ASSERT_EQ(out.size(), 3u + 255u);
    EXPECT_EQ(Hex(out.substr(0, 3)), "01 00 09");
    const std::string data = out.substr(3);
    EXPECT_EQ(Hex(data), Hex(p.translates ? expected.substr(1) : text));
  }
}

}  // namespace
