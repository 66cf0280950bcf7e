// delim2rec: any byte stream cut into records at CR, LF, FF and NUL-NL
// delimiters, each written as a 2-byte length and its data, without a
// control byte.
#ifndef TRANSFORM_DELIM2REC_DELIM2REC_H_
#define TRANSFORM_DELIM2REC_DELIM2REC_H_

#include "prst/context.h"
#include "prst/ebcdic.h"
#include "prst/generators.h"
#include "prst/line_end.h"

namespace delim2rec {

using prst::FilterContext;

// The line-end reader's second half, shared with spool2rec, NUL rows included.
using prst::GetRecordDelimeter;

// This program's set of record generators: message texts go out through
// toEBCDIC. No conversion path writes them, but the program carries them.
using prst::toEBCDIC;
using prst::VFGenerateCC;
using prst::ebcdic::VFGeneratePrintError;
using prst::ebcdic::VFGenerateRecord;
using prst::ebcdic::VFGenerateRSTACK;

// The record buffer: length (2), a control byte place (1), up to 1020 data.
constexpr int kRecordBufferSize = 1024;
constexpr int kFirstDataByte = 3;

// ---- driver (driver.cc): passes until the input is exhausted. Returns 0
// when the input was read to its end, 1 when an output write failed.
int PrstMain(FilterContext* ctx);

// ---- record loop (delimited.cc)
// Reads one byte into *chVal; 1 for CR, NUL, FF, LF and end of input.
int PrstParseSep(FilterContext* ctx, int* chVal);
// One pass: 0 at end of input, -1 when a record passed 1020 data bytes.
int PrstParse(FilterContext* ctx);

}  // namespace delim2rec

#endif  // TRANSFORM_DELIM2REC_DELIM2REC_H_
