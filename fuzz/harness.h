// The fuzz harness: one whole run of a program's driver over memory streams,
// as main makes it, checked against a reference run of the same input.
//
// The fuzz data begins with a 4-byte settings header, then the input:
//   byte 0     input buffer capacity (an index into a table of sizes)
//   byte 1     output buffer capacity (likewise; one entry is 0, unbuffered)
//   bytes 2-3  the output fails after this many bytes (big-endian);
//              from 0x8000 on it never fails
// Shorter data is taken as the default settings and no input.
#ifndef FUZZ_HARNESS_H_
#define FUZZ_HARNESS_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "prst/frame.h"

namespace prst_fuzz {

struct Program {
  const char* name;
  prst::DriverFn prstMain;
  // Every record carries a control byte, so none is empty.
  bool controlByte;
  // The input may end inside a record behind a length field; that record
  // then stays shorter than its field says (reported on standard error).
  bool lengthFieldRecords;
  // The line written after a parse failure (status 255).
  const char* failureLine;
  // The run goes on after a failed record, its failure line written, and
  // ends with 0 (delim2rec).
  bool goesOnAfterFailure;
};

constexpr size_t kHeaderSize = 4;

// Splits the fuzz data, lets shapeInput fix the first bytes of the input (so
// that one parser is reached), runs and checks. Aborts on a broken rule.
int FuzzOne(const Program& program, const uint8_t* data, size_t size,
            void (*shapeInput)(std::string* input) = nullptr);

}  // namespace prst_fuzz

#endif  // FUZZ_HARNESS_H_
