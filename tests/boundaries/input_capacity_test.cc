// Every program gives the same bytes, messages and status whatever the size
// of the input and output buffers: runs, records and line ends that cross a
// buffer boundary, bytes given back across a refill, records longer than
// either buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delim2rec.h"
#include "rdw2rec.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"
#include "text2rec.h"

namespace {

using testing_support::Bytes;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;

// One run's input; name labels the SCOPED_TRACE and in InputsConvertAsIntended picks the single
// case expected to fail.
struct Input {
  const char* name;
  prst::DriverFn driver;
  std::string bytes;
};

// A 4-byte descriptor whose big-endian length counts its own 4 bytes, then two zero bytes;
// Descriptor(5000) gives 13 8C 00 00.
std::string Descriptor(size_t dataLength) {
  size_t n = dataLength + 4;
  return std::string{static_cast<char>(n >> 8), static_cast<char>(n & 0xFF), 0, 0};
}

// Every input has something longer than the small capacities: a 1020-byte line, a 5000-byte
// record, and 7000 bytes behind a descriptor that promises 9000.
std::vector<Input> Inputs() {
  std::string line(1020, 'L');
  std::string big(5000, 'D');
  // CR and LF sit at the edges of the record's data, inside what its descriptor counts.
  big[0] = '\x0d';
  big[4999] = '\x0a';
  return {
      {"plain", spool2rec::PrstMain,
       Bytes("\"ab\" 0D 0A \"cde\" 0D 0D 0A 0C \"f\" 0D 0A 0C 0A 00 09 \"g\" 0D \"h\" 0A") + line +
           Bytes("0D 0A 0C \"tail\" 0A")},
      {"plain too long", spool2rec::PrstMain, Bytes("\"ab\" 0A") + line + "XY\n"},
      {"ansi", spool2rec::PrstMain,
       Bytes("\"1A\" 0D 0A \"0B\" 0A 0A \"-\" 0D 0A \"1 DJDE x\" 0A \"+C\" 0C \"2\" 0A") + line +
           Bytes("0A \"9Z\" 0A")},
      {"burroughs", spool2rec::PrstMain,
       Bytes("\"0100ab\" 0D 0A \"0700x\" 0A \"0000#QTLN1\" \"x\"*44 \"1234\" 0A \"0000DJRP\" 0A "
             "\"0022n\" 0C \"0005\" 0D") + "0000" + line.substr(4) + "\n"},
      {"fixed133", spool2rec::PrstMain, "N" + std::string(132 * 3 + 77, '\xf1')},
      {"barr 2-byte", spool2rec::PrstMain,
       Bytes("76 00 00 FF (FF 00 4E \"r\"*254 00 00)*9 00 00 00 00 03 00 F1 41 42 00 00 05 00 4E")},
      {"delim", delim2rec::PrstMain,
       Bytes("\"ab\" 00 15 \"c\" 00 00 00 15 \"d\" 0D 0A 0C 00 0A") + line + line + "\r\nend\x00\x15"},
      {"rdw", rdw2rec::PrstMain,
       Descriptor(5000) + big + Descriptor(0) + Descriptor(300) + std::string(300, '\xff') +
           Bytes("00 00 00 00") + Descriptor(9000) + std::string(7000, 'q')},
      {"text", text2rec::PrstMain,
       Bytes("\"ab\" 25 \"cd\" 0D 0A 0C 02 41 01 0D 0A \"e\" 15 0C 04 01 0D 01 25 0D 0D") + line +
           Bytes("0D 0A \"z\" 25")},
  };
}

TEST(BufferBoundaries, OutputDoesNotDependOnBufferSizes) {
  for (const Input& input : Inputs()) {
    SCOPED_TRACE(input.name);
    // The reference uses default options; every capacity pair below must match its bytes, messages
    // and status exactly.
    testing_support::RunResult reference = RunInMemory(input.driver, input.bytes);
    // Capacities of 1 to 5 split line ends and descriptors over refills; 133 and 135 straddle a
    // fixed-133 record, 1021 and 1024 the 1020-byte line.
    for (size_t inCap : {1, 2, 3, 4, 5, 7, 16, 100, 133, 135, 1021, 1024, 4099}) {
      // A capacity of 0 hands every Put and Write straight to the sink.
      for (size_t outCap : {0, 1, 3, 1000}) {
        SCOPED_TRACE("input buffer " + std::to_string(inCap) + ", output buffer " +
                     std::to_string(outCap));
        MemoryOptions options;
        options.inputCapacity = inCap;
        options.outputCapacity = outCap;
        testing_support::RunResult r = RunInMemory(input.driver, input.bytes, options);
        // ASSERT rather than EXPECT, so the first mismatching pair ends the test instead of every
        // later pair being reported too.
        ASSERT_EQ(r.out, reference.out);
        ASSERT_EQ(r.err, reference.err);
        ASSERT_EQ(r.status, reference.status);
      }
    }
  }
}

// The reference itself must be a real conversion, not an early stop.
TEST(BufferBoundaries, InputsConvertAsIntended) {
  for (const Input& input : Inputs()) {
    testing_support::RunResult r = RunInMemory(input.driver, input.bytes);
    // The 1022-byte line after "ab" is rejected, leaving only the ab record (length 3 counts 09
    // and "ab") and status 255, the low byte of -1.
    bool expectFailure = std::string(input.name) == "plain too long";
    EXPECT_EQ(r.status, expectFailure ? 255 : 0) << input.name << ": " << r.err;
    if (expectFailure) {
      EXPECT_EQ(r.out, Bytes("00 03 09 \"ab\""));
    } else {
      // More than 400 output bytes shows the run got well past its first records rather than
      // stopping early.
      EXPECT_GT(r.out.size(), 400u) << input.name;
    }
  }
}

}  // namespace
