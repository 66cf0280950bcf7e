// What a process cannot show: the write-failure escape taken at every output
// byte, and read errors at chosen offsets.
#include <gtest/gtest.h>

#include <string>

#include "rdw2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;

// Records, a zero-length descriptor and a short one, then a bad pad byte:
// every kind of output and message on the way to a failure.
const char kInput[] =
    "00 06 00 00 41 42 | 00 00 00 00 | 00 04 00 00 | 00 02 00 00 |"
    "00 09 00 00 00 FF 01 FE 02 | 00 06 00 07 43 44";

TEST(RdwEscape, FailedWriteAtEveryByteEndsTheRunSilently) {
  std::string input = Bytes(kInput);
  testing_support::RunResult full = RunInMemory(rdw2rec::PrstMain, input);
  ASSERT_EQ(full.status, 255);
  ASSERT_EQ(testing_support::Hex(full.out), "00 02 41 42 00 00 00 05 00 FF 01 FE 02");
  for (size_t limit = 0; limit < full.out.size(); limit++) {
    SCOPED_TRACE(limit);
    MemoryOptions options;
    options.failOutputAfter = limit;
    options.outputCapacity = 0;  // every Put reaches the sink
    testing_support::RunResult r = RunInMemory(rdw2rec::PrstMain, input, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, full.out.substr(0, limit));
    // Messages of records before the failure stay; nothing comes after it.
    EXPECT_EQ(full.err.compare(0, r.err.size(), r.err), 0) << r.err;
    EXPECT_EQ(r.err.find("PARSING FAILED"), std::string::npos);
    EXPECT_EQ(r.err.find("MSByte"), std::string::npos);
  }
}

struct ReadErrorCase {
  const char* name;
  size_t at;        // offset of the failing read
  const char* out;  // bytes notation
  const char* err;  // bytes notation, before the frame's read-error line
};

TEST(RdwEscape, ReadErrorStopsTheRunWithStatus1) {
  const char input[] = "00 06 00 00 41 42 | 00 07 00 00 43 44 45";
  const ReadErrorCase cases[] = {
      {"at a record boundary", 6, "00 02 41 42", "\"\""},
      {"inside a descriptor", 7, "00 02 41 42",
       "\"VF0300F: Get Record Length Premature EOF.\\n\""},
      {"inside the data", 11, "00 02 41 42 00 03 43",
       "\"VF0009F:  Premature End-of-File detected.\\n\""
       "\"VF0401E: Process Record - Premature EOF.\\n\""
       "\"VF0401E:  - Please contact Valdrin Technical Support.\\n\""},
  };
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryOptions options;
    options.readErrorAt = c.at;
    testing_support::RunResult r = RunInMemory(rdw2rec::PrstMain, Bytes(input), options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(testing_support::Hex(r.out), testing_support::Hex(Bytes(c.out)));
    EXPECT_EQ(r.err, Bytes(c.err) + "Read error on standard input: Input/output error\n");
  }
}

}  // namespace
