// Whole runs of delim2rec in memory, for what a process cannot show: a write
// that fails at any byte, a read error in the middle of the input, and
// delimiters split over the input's block boundaries.
#include <gtest/gtest.h>

#include <string>

#include "delim2rec.h"
#include "prst/messages.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;

const std::string kRejected =
    std::string(prst::kMsgBufferExceeded) + prst::kFailureLineText;

// A record, a rejected one, and two more behind it.
const std::string kMixedInput = Bytes("41 0A 42*1021 43 0D 0A 44 0A");
const std::string kMixedOutput = Bytes("00 01 41 | 00 01 43 | 00 01 44");

TEST(Delim2recRun, MixedInputAsAWhole) {
  testing_support::RunResult r = RunInMemory(delim2rec::PrstMain, kMixedInput);
  EXPECT_EQ(Hex(r.out), Hex(kMixedOutput));
  EXPECT_EQ(r.err, kRejected);
  EXPECT_EQ(r.status, 0);
}

// Unbuffered output, so the sink sees each record write: whichever byte
// fails, the run ends with 1 at once, keeps what was written, and prints
// only the messages of the records before the failing one.
TEST(Delim2recRun, WriteFailureAtEveryByteEndsTheRunSilently) {
  for (size_t n = 0; n < kMixedOutput.size(); n++) {
    SCOPED_TRACE("output fails after " + std::to_string(n) + " bytes");
    MemoryOptions options;
    options.outputCapacity = 0;
    options.failOutputAfter = n;
    testing_support::RunResult r = RunInMemory(delim2rec::PrstMain, kMixedInput, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Hex(r.out), Hex(kMixedOutput.substr(0, n)));
    // The rejection comes between the first record (3 bytes) and the second.
    EXPECT_EQ(r.err, n < 3 ? "" : kRejected);
  }
}

// A read error reads as end of input: the pending record is dropped, the
// driver starts no further pass, and the frame reports the error with 1.
TEST(Delim2recRun, ReadErrorStopsTheRun) {
  const std::string readError =
      "Read error on standard input: Input/output error\n";
  struct Row {
    const char* name;
    std::string input;
    size_t failAt;
    std::string out;
    std::string err;
  } rows[] = {
      {"after a record, inside the next", Bytes("41 0A 42 43 0A"), 4,
       Bytes("00 01 41"), readError},
      {"right after a delimiter", Bytes("41 0D 0A 42 0A"), 3,
       Bytes("00 01 41"), readError},
      {"after a NUL", Bytes("41 00 15"), 2, "", readError},
      {"in the rest of a rejected record", Bytes("41*1500 0A"), 1400, "",
       kRejected + readError},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MemoryOptions options;
    options.readErrorAt = row.failAt;
    testing_support::RunResult r = RunInMemory(delim2rec::PrstMain, row.input, options);
    EXPECT_EQ(Hex(r.out), Hex(row.out));
    EXPECT_EQ(r.err, row.err);
    EXPECT_EQ(r.status, 1);
  }
}

// Every kind of delimiter, read through input blocks so small that the bytes
// of one delimiter come from different blocks and given-back bytes cross them.
TEST(Delim2recRun, DelimitersAcrossInputBlocks) {
  const std::string input = Bytes(
      "41 0D 0A 0C 42 0D 0D 43 0D 0C 44 0A 0C 45 0C 0A 46 00 15 47 00 00 15 0A"
      " 48 00 00 0D 0A 49 0D 4A 0A 4B 00 4C 0D 00 15 4D");
  const std::string output = Bytes(
      "00 01 41 | 00 01 42 | 00 01 43 | 00 01 44 | 00 01 45 | 00 00 | 00 01 46"
      " | 00 02 47 15 | 00 01 48 | 00 01 49 | 00 01 4A | 00 02 4B 4C | 00 00");
  for (size_t capacity : {1, 2, 3, 5, 128 * 1024}) {
    SCOPED_TRACE("input block of " + std::to_string(capacity) + " bytes");
    MemoryOptions options;
    options.inputCapacity = capacity;
    testing_support::RunResult r = RunInMemory(delim2rec::PrstMain, input, options);
    EXPECT_EQ(Hex(r.out), Hex(output));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

}  // namespace
