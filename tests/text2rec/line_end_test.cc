// text2rec's line-end rules and record writer, called one at a time over
// memory streams.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "prst/stream.h"
#include "support/bytes.h"
#include "support/memory_run.h"
#include "text2rec.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryContext;

// Everything the input still holds, given-back byte first.
std::string Rest(MemoryContext& ctx) {
  std::string rest;
  for (int c = ctx.in().Get(); c != -1; c = ctx.in().Get())
    rest += static_cast<char>(c);
  return rest;
}

struct DetermineCCCase {
  int lineEnd;
  const char* input;  // what follows the line end
  int result;
  int cc;             // kUnset: left unchanged
  const char* rest;   // the input left after the call
};

constexpr int kUnset = -7;

// One row for each row of the line-end table, and the limits around them.
const DetermineCCCase kDetermineCCCases[] = {
    // CR
    {0x0D, "0A 0C 41", 0, 0x89, "41"},
    {0x0D, "0A 0C", 0, 0x89, ""},
    {0x0D, "0A 41", 0, 0x09, "41"},
    {0x0D, "0A 0A", 0, 0x09, "0A"},
    {0x0D, "0A 0D", 0, 0x09, "0D"},
    {0x0D, "0A", 0, 0x09, ""},
    {0x0D, "0C 41", 0, 0x89, "41"},
    {0x0D, "0C 0C", 0, 0x89, "0C"},
    {0x0D, "0D 41", 0, 0x01, "41"},
    {0x0D, "0D 0D", 0, 0x01, "0D"},
    {0x0D, "41", 0, 0x01, "41"},
    {0x0D, "25", 0, 0x01, "25"},
    {0x0D, "15 41", 0, 0x01, "15 41"},
    {0x0D, "", 0, 0x01, ""},
    // LF (after a meta record), 0x25, 0x15
    {0x0A, "0C 41", 0, 0x89, "41"},
    {0x0A, "0A", 0, 0x09, "0A"},
    {0x0A, "", 0, 0x09, ""},
    {0x25, "0C", 0, 0x89, ""},
    {0x25, "0D 0A", 0, 0x09, "0D 0A"},
    {0x25, "25", 0, 0x09, "25"},
    {0x15, "0C 41", 0, 0x89, "41"},
    {0x15, "41", 0, 0x09, "41"},
    {0x15, "", 0, 0x09, ""},
    // FF
    {0x0C, "0A 41", 0, 0x89, "41"},
    {0x0C, "25 41", 0, 0x89, "41"},
    {0x0C, "0D 0A", 0, 0x89, "0D 0A"},
    {0x0C, "0C", 0, 0x89, "0C"},
    {0x0C, "15", 0, 0x89, "15"},
    {0x0C, "41", 0, 0x89, "41"},
    {0x0C, "", 0, 0x89, ""},
    // no line end: the byte read first is dropped
    {-1, "41 42", -1, kUnset, "42"},
    {-1, "", -1, kUnset, ""},
    {0x41, "0D 0A", -1, kUnset, "0A"},
    {0x00, "25", -1, kUnset, ""},
    {0x0B, "0C", -1, kUnset, ""},
};

TEST(Text2recDetermineCC, EachLineEndChoosesItsControlByte) {
  for (const DetermineCCCase& t : kDetermineCCCases) {
    SCOPED_TRACE(testing::Message() << "line end " << std::hex << t.lineEnd
                                    << ", input " << t.input);
    MemoryContext ctx(Bytes(t.input));
    int lineEnd = t.lineEnd;
    int cc = kUnset;
    EXPECT_EQ(text2rec::DetermineCC(ctx.get(), &lineEnd, &cc), t.result);
    EXPECT_EQ(cc, t.cc);
    EXPECT_EQ(lineEnd, t.lineEnd);
    EXPECT_EQ(Hex(Rest(ctx)), Hex(Bytes(t.rest)));
    EXPECT_EQ(ctx.out(), "");
  }
}

TEST(Text2recCarriageControl, OnlyCrFfEbcdicLineEndsAndEndOfInputEndATextLine) {
  MemoryContext ctx("");
  for (int c = -1; c <= 0xFF; c++) {
    int chVal = c;
    bool lineEnd = c == 0x0D || c == 0x0C || c == 0x25 || c == 0x15 || c == -1;
    EXPECT_EQ(text2rec::CarriageControl(ctx.get(), &chVal), lineEnd ? 1 : 0)
        << "byte " << c;
    EXPECT_EQ(chVal, c);
  }
}

struct OutputBufferCase {
  int dataBytes;
  int cc;
  const char* written;  // the record's first bytes (all of it when short)
};

const OutputBufferCase kOutputBufferCases[] = {
    // no data: an overprint is dropped, a skip goes out without writing
    {0, 0x01, ""},
    {0, 0x09, "00 01 09"},
    {0, 0x89, "00 01 8B"},
    // with data the control byte stands as chosen
    {1, 0x01, "00 02 01 41"},
    {1, 0x09, "00 02 09 41"},
    {1, 0x89, "00 02 89 41"},
    {1020, 0x09, "03 FD 09 41"},
    {1021, 0x09, "03 FE 09 41"},
};

TEST(Text2recOutputBuffer, WritesLengthControlByteAndDataInOneRecord) {
  for (const OutputBufferCase& t : kOutputBufferCases) {
    SCOPED_TRACE(testing::Message() << t.dataBytes << " data bytes, cc "
                                    << std::hex << t.cc);
    uint8_t record[text2rec::kRecordBufferSize];
    std::memset(record, 0xEE, sizeof record);
    std::memset(record + 3, 0x41, static_cast<size_t>(t.dataBytes));
    MemoryContext ctx("");
    EXPECT_EQ(text2rec::OutputBuffer(ctx.get(), 3 + t.dataBytes, record, t.cc), 0);
    std::string out = ctx.out();
    std::string expected = Bytes(t.written);
    if (t.dataBytes > 0) expected += std::string(static_cast<size_t>(t.dataBytes - 1), 0x41);
    EXPECT_EQ(Hex(out), Hex(expected));
  }
}

}  // namespace
