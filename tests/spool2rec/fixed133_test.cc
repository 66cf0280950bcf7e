// The EBCDIC option of the fixed-133 parser. Start-up never sets it, so no
// run reaches it.
#include <gtest/gtest.h>

#include <string>

#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryContext;

std::string Convert(const std::string& in, int ebcdicOutput) {
  MemoryContext ctx(in);
  ctx->ebcdicOutput = ebcdicOutput;
  EXPECT_EQ(spool2rec::ParseFixed133(ctx.get()), 0);
  return ctx.out();
}

// Data bytes go through the table; the control byte only through its own
// conversion (0x4E -> 0x01, 0xF1 -> 0x89), never through the table.
TEST(Fixed133Ebcdic, FullRecordsTranslateDataOnly) {
  std::string data = Bytes("41 0A 80 FF 4E F1") + std::string(126, 'a');
  std::string in = Bytes("4E") + data + Bytes("F1") + data + Bytes("C1") + data;
  std::string want = Bytes("C1 25 E0 0B D5 19") + std::string(126, '\x81');
  EXPECT_EQ(Hex(Convert(in, 1)), Hex(Bytes("00 85 01") + want + Bytes("00 85 89") + want +
                                    Bytes("00 85 C1") + want));
}

TEST(Fixed133Ebcdic, PartialRecordTranslatesDataOnly) {
  std::string in = Bytes("4E") + std::string(132, 'a') + Bytes("41 41 0A 80 FF");
  std::string out = Convert(in, 1);
  EXPECT_EQ(Hex(out.substr(135)), "00 05 09 C1 25 E0 0B");
  // The two-byte partial record, the shortest that is written.
  EXPECT_EQ(Hex(Convert(Bytes("4E 7B"), 1)), "00 02 09 A1");
}

// Only the value 1 selects the table.
TEST(Fixed133Ebcdic, OtherValuesLeaveDataUnchanged) {
  std::string in = Bytes("4E 41 0A 80 FF");
  EXPECT_EQ(Hex(Convert(in, 0)), "00 05 09 41 0A 80 FF");
  EXPECT_EQ(Hex(Convert(in, 2)), "00 05 09 41 0A 80 FF");
  EXPECT_EQ(Hex(Convert(in, 1)), "00 05 09 C1 25 E0 0B");
}

}  // namespace
