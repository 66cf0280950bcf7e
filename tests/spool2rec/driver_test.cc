// The driver's look-ahead over an input read in tiny blocks: the four bytes it
// gives back, and the byte the line-end reader gives back while the parser is
// still reading them, come back in input order across every block refill.
#include <gtest/gtest.h>

#include <string>

#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;

struct LookAhead {
  const char* name;
  const char* in;
  const char* out;
};

void PrintTo(const LookAhead& c, std::ostream* os) { *os << c.name; }

class DriverLookAhead : public testing::TestWithParam<std::tuple<LookAhead, size_t>> {};

TEST_P(DriverLookAhead, ParserReadsTheInputFromItsFirstByte) {
  const auto& [c, capacity] = GetParam();
  MemoryOptions options;
  options.inputCapacity = capacity;
  auto r = RunInMemory(spool2rec::PrstMain, Bytes(c.in), options);
  EXPECT_EQ(Hex(r.out), Hex(Bytes(c.out)));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DriverLookAhead,
    testing::Combine(
        testing::Values(
            // CR is the second byte: the reader gives back B2 while B3 is
            // still pending.
            LookAhead{"LoneCrInLookAhead", "41 0D 42 0A", "00 02 01 41 | 00 02 09 42"},
            // LF first: the reader gives back B1, with B2 and B3 pending.
            LookAhead{"LfFirst", "0A 41 0D 0D", "00 01 09 | 00 02 01 41"},
            // CR LF then B3: the reader reads B3 and gives it back.
            LookAhead{"CrLfThenData", "0D 0A 43 0A", "00 01 09 | 00 02 09 43"},
            LookAhead{"FFThenLf", "0C 0A 0A", "00 01 89 | 00 01 09 | 00 01 09"},
            LookAhead{"HighBytesGivenBack", "FF 41 FF 0A", "00 04 09 FF 41 FF"},
            LookAhead{"ShortInput", "41 0A", "00 02 09 41"}),
        testing::Values(size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{5})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_Capacity" +
             std::to_string(std::get<1>(info.param));
    });

TEST(IsASCIIDigit, OnlyTheTenDigitsByTheirLowByte) {
  int digits = 0;
  for (int c = 0; c < 256; c++) digits += spool2rec::IsASCIIDigit(c);
  EXPECT_EQ(digits, 10);
  EXPECT_EQ(spool2rec::IsASCIIDigit('0'), 1);
  EXPECT_EQ(spool2rec::IsASCIIDigit('9'), 1);
  EXPECT_EQ(spool2rec::IsASCIIDigit(0x130), 1);  // only the low 8 bits count
  EXPECT_EQ(spool2rec::IsASCIIDigit(-1), 0);     // end of input
}

}  // namespace
