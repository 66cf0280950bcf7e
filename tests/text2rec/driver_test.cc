// Whole text2rec runs in memory: a write that fails at any byte, and input
// that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "prst/messages.h"
#include "support/bytes.h"
#include "support/memory_run.h"
#include "text2rec.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;
using testing_support::RunResult;

TEST(Text2recWriteFailure, AFailedWriteAtAnyByteEndsTheRunWithStatus1) {
  // Text lines, an empty skip, a meta record, and a last line the parser
  // would refuse: a failed write must win over all of them, silently.
  const std::string input = Bytes("C1 C2 0D 0A 0C 0C 00 01 01 25 C3*300 15 C4");
  RunResult whole = RunInMemory(text2rec::PrstMain, input);
  ASSERT_EQ(whole.status, 255);
  ASSERT_EQ(Hex(whole.out), Hex(Bytes("00 03 89 C1 C2 | 00 01 8B | 00 04 09 00 01 01"
                                      "| 01 2D 09 C3*300")));
  for (size_t limit = 0; limit < whole.out.size(); limit++) {
    SCOPED_TRACE(testing::Message() << "output fails after " << limit << " bytes");
    MemoryOptions options;
    options.failOutputAfter = limit;
    options.outputCapacity = 0;  // every record goes straight to the sink
    RunResult r = RunInMemory(text2rec::PrstMain, input, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Hex(r.out), Hex(whole.out.substr(0, limit)));
  }
}

struct ReadErrorCase {
  const char* input;
  size_t errorAt;
  const char* out;
  const char* parseMessages;  // before the read error message
};

// A read error reads as end of input, so the parser ends as it would there,
// but the run never counts as complete.
const ReadErrorCase kReadErrorCases[] = {
    {"C1 25 C2 25", 0, "", ""},
    {"C1 25 C2 25", 2, "00 02 09 C1", ""},
    {"C1 25 C2 25", 3, "00 02 09 C1", "\"\n\n*** PARSING WAS FAILURE ***\n\n\""},
    {"C1 25 02 41 01 25", 4, "00 02 09 C1", ""},  // inside a meta record
};

TEST(Text2recReadError, AReadErrorGivesStatus1AndItsMessage) {
  for (const ReadErrorCase& t : kReadErrorCases) {
    SCOPED_TRACE(testing::Message() << t.input << ", error at " << t.errorAt);
    MemoryOptions options;
    options.readErrorAt = t.errorAt;
    RunResult r = RunInMemory(text2rec::PrstMain, Bytes(t.input), options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Hex(r.out), Hex(Bytes(t.out)));
    EXPECT_EQ(r.err, Bytes(t.parseMessages) +
                         "Read error on standard input: Input/output error\n");
  }
}

}  // namespace
