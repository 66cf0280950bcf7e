// The NUL rows of the line-end reader. spool2rec never passes a NUL as a
// separator, so no run of it reaches them; delim2rec does.
#include "prst/line_end.h"

#include <gtest/gtest.h>

#include <string>

#include "prst/generators.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryContext;

struct NulRow {
  const char* name;
  const char* after;  // the input behind the NUL
  int result;
  int cc;             // kUnchanged when the reader must leave it
  const char* rest;   // what is read next, up to the end of input
};

void PrintTo(const NulRow& c, std::ostream* os) { *os << c.name; }

constexpr int kUnchanged = 0x77;

class NulSeparator : public testing::TestWithParam<NulRow> {};

TEST_P(NulSeparator, Row) {
  const NulRow& row = GetParam();
  MemoryContext ctx(Bytes(row.after), {.inputCapacity = 2});
  const int chVal = prst::kNUL;
  int cc = kUnchanged;
  EXPECT_EQ(prst::GetRecordDelimeter(ctx.get(), &chVal, &cc), row.result);
  EXPECT_EQ(cc, row.cc);
  std::string rest;
  for (int c = ctx.in().Get(); c != -1; c = ctx.in().Get()) rest += static_cast<char>(c);
  EXPECT_EQ(Hex(rest), Hex(Bytes(row.rest)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NulSeparator,
    testing::Values(
        NulRow{"NulNlEndsTheRecord", "15 41", 0, prst::WriteSpace1, "41"},
        NulRow{"NulNlAtTheEnd", "15", 0, prst::WriteSpace1, ""},
        NulRow{"NulBeforeDataGoesOn", "41 42", prst::kNotARecordEnd, kUnchanged, "41 42"},
        NulRow{"NulBeforeEndOfInput", "", prst::kNotARecordEnd, kUnchanged, ""},
        NulRow{"NulBeforeCrGivesTheCrBack", "0D 0A", prst::kNotARecordEnd, kUnchanged,
               "0D 0A"},
        // A run of NULs is consumed whole; the byte after it is given back,
        // even a 0x15, and is then read as data.
        NulRow{"NulRunThenData", "00 00 00 41", prst::kNotARecordEnd, kUnchanged, "41"},
        NulRow{"NulRunThenNl", "00 15 41", prst::kNotARecordEnd, kUnchanged, "15 41"},
        NulRow{"NulRunToTheEnd", "00 00", prst::kNotARecordEnd, kUnchanged, ""},
        NulRow{"NulRunThenFF", "00 FF 00", prst::kNotARecordEnd, kUnchanged, "FF 00"}),
    [](const testing::TestParamInfo<NulRow>& info) { return info.param.name; });

}  // namespace
