// The write-failure escape in ANSI carriage-control input, taken at every
// byte of the output: inside the skip record, inside an ordinary line's block
// write, and inside a keyword line's block write. A process shows only
// the failure at the first block the device refuses; here the output takes
// exactly N bytes and every write goes straight to it.
#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"
#include "support/memory_run.h"
#include "spool2rec.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;
using testing_support::RunResult;

TEST(ANSICCWriteFailure, EscapeAtEveryOutputByte) {
  // A skip record, an ordinary line, a keyword line, an ordinary last line.
  const std::string input = Bytes("31 41 42 0A 20 20 \"DJDE\" 0A 20 5A 0A");
  const std::string full =
      Bytes("00 01 8B | 00 03 09 41 42 | 00 07 01 20 20 \"DJDE\" | 00 02 01 5A");

  RunResult complete = RunInMemory(spool2rec::PrstMain, input);
  ASSERT_EQ(complete.status, 0);
  ASSERT_EQ(Hex(complete.out), Hex(full));

  for (size_t n = 0; n < full.size(); n++) {
    SCOPED_TRACE("output fails after " + std::to_string(n) + " bytes");
    MemoryOptions options;
    options.failOutputAfter = n;
    options.outputCapacity = 0;
    RunResult r = RunInMemory(spool2rec::PrstMain, input, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Hex(r.out), Hex(full.substr(0, n)));
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
