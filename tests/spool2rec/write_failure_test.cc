// The write-failure escape at every place a process cannot pick: the output
// refuses the first, a middle or the last byte of a record, with every write
// going straight to the sink or through a buffer. The run must end at once
// with status 1, no message and no failure line, and what was written must be
// the start of the full output.
#include <gtest/gtest.h>

#include <string>

#include "prst/messages.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;

struct Kind {
  const char* name;
  std::string in;
  size_t recordStart;  // offset of the record in the full output
  size_t recordSize;   // its size there, length field included
};

void PrintTo(const Kind& c, std::ostream* os) { *os << c.name; }

const Kind kKinds[] = {
    // Records 00 02 01 41 | 00 04 09 42 43 44 | 00 01 89 | 00 02 09 45
    {"PlainText", Bytes("41 0D 42 43 44 0A 0A 0C 45 0A"), 4, 6},
    // Two records of 135 bytes and a partial one of 4
    {"Fixed133", Bytes("(4E 41*132)*2 4E 41 42"), 135, 135},
    // Records 00 02 40 41 | 00 03 89 42 43 | 00 01 01
    {"BarrSpool", Bytes("76 00 00 00 02 40 41 00 03 F1 42 43 00 01 4E 00"), 4, 5},
    {"BarrSpoolWide", Bytes("76 00 00 FF 02 00 40 41 00 00 03 00 F1 42 43 00 00"), 4, 5},
};

class WriteFailure : public testing::TestWithParam<std::tuple<Kind, size_t>> {};

TEST_P(WriteFailure, AtFirstMiddleAndLastByteOfARecord) {
  const auto& [kind, capacity] = GetParam();
  auto full = RunInMemory(spool2rec::PrstMain, kind.in);
  ASSERT_EQ(full.status, 0);
  ASSERT_GE(full.out.size(), kind.recordStart + kind.recordSize);
  size_t first = kind.recordStart;
  size_t last = kind.recordStart + kind.recordSize - 1;
  for (size_t accepted : {first, (first + last) / 2, last}) {
    SCOPED_TRACE("sink takes " + std::to_string(accepted) + " bytes");
    MemoryOptions options;
    options.outputCapacity = capacity;
    options.failOutputAfter = accepted;
    auto r = RunInMemory(spool2rec::PrstMain, kind.in, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Hex(r.out), Hex(full.out.substr(0, accepted)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parsers, WriteFailure,
    testing::Combine(testing::ValuesIn(kKinds),
                     testing::Values(size_t{0}, size_t{5},
                                     prst::OutStream::kDefaultCapacity)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_Capacity" +
             std::to_string(std::get<1>(info.param));
    });

// The BARR spool reader has already reported a premature end when the
// buffered output fails at the final flush: its messages stand, but no
// failure line follows them and the status is 1.
TEST(WriteFailureAfterMessages, PrematureEndThenFailedFlush) {
  MemoryOptions options;
  options.failOutputAfter = 2;
  auto r = RunInMemory(spool2rec::PrstMain, Bytes("76 00 00 00 05 4E 41"), options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Hex(r.out), "00 05");
  EXPECT_EQ(r.err, std::string(prst::kMsgPrematureEof) + prst::kMsgProcessRecordEof +
                       prst::kMsgProcessRecordSupport);
}

// With no buffer the escape is taken at the byte itself, before the reader
// meets the end of the record: nothing is reported.
TEST(WriteFailureAfterMessages, UnbufferedFailureComesBeforeThePrematureEnd) {
  MemoryOptions options;
  options.failOutputAfter = 3;
  options.outputCapacity = 0;
  auto r = RunInMemory(spool2rec::PrstMain, Bytes("76 00 00 00 05 4E 41"), options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Hex(r.out), "00 05 01");
  EXPECT_EQ(r.err, "");
}

}  // namespace
