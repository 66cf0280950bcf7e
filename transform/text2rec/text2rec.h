// text2rec: text lines with EBCDIC line ends, and meta records, to
// length-prefixed records with a machine carriage-control byte.
//
// A text line is data up to CR, FF, 0x25 or 0x15; LF is data. A line whose
// first byte is below 0x0C is a meta record: coded items up to the code 0x01,
// followed by a line end. Data bytes go out as read, never translated.
#ifndef TRANSFORM_TEXT2REC_TEXT2REC_H_
#define TRANSFORM_TEXT2REC_TEXT2REC_H_

#include <cstdint>

#include "prst/context.h"
#include "prst/generators.h"
#include "prst/line_end.h"

namespace text2rec {

using prst::FilterContext;

// This program's set of record generators: message texts go out through
// toEBCDIC. No conversion path writes them.
using prst::GenerateSkipImmedCh1;
using prst::ebcdic::VFGeneratePrintError;
using prst::ebcdic::VFGenerateRecord;
using prst::ebcdic::VFGenerateRSTACK;

// Line ends. CR, FF and LF as in every program; 0x25 and 0x15 are the EBCDIC
// line feed and new line.
using prst::kCR;
using prst::kEndOfInput;
using prst::kFF;
using prst::kLF;
enum : int { kEbcdicLF = 0x25, kEbcdicNL = 0x15 };

// The record buffer: length (2), control byte (1), then at most 1021 bytes.
// A text line may fill 1020 of them, a meta record all 1021, its 0x01
// included.
constexpr int kRecordBufferSize = 1024;
constexpr int kFirstDataByte = 3;

// Meta records: a first byte below this starts one, the code 0x01 ends it.
constexpr int kFirstTextByte = 0x0C;
constexpr int kMetaEnd = 0x01;

// How many operand bytes follow a code byte of a meta record.
constexpr int MetaOperandCount(int code) {
  if (code == 0x00) return 1;
  if (code >= 0x04 && code <= 0x08) return 2;
  return 0;
}

// ---- line ends and the record writer (line_end.cc)

// 1 when *chVal ends a text line: CR, FF, 0x25, 0x15 or end of input.
// Called once per data byte, hence here.
inline int CarriageControl(FilterContext*, const int* chVal) {
  switch (*chVal) {
    case kCR:
    case kFF:
    case kEbcdicLF:
    case kEbcdicNL:
    case kEndOfInput:
      return 1;
    default:
      return 0;
  }
}

// Reads what follows the line end *lineEnd (CR, LF, FF, 0x25 or 0x15),
// consumes the bytes that belong to it, gives back at most the one that
// does not, and returns 0 with *cc = 0x01, 0x09 or 0x89. Any other line end
// (end of input included) returns -1 with *cc unchanged.
int DetermineCC(FilterContext* ctx, const int* lineEnd, int* cc);

// Completes the record of size bytes in record (bytes 0-2: length and
// control byte) and writes it in one block. A record without data is not
// written with 0x01 and goes out as a skip (0x8B) in place of 0x89.
int OutputBuffer(FilterContext* ctx, int size, uint8_t* record, int cc);

// ---- parser and driver (parse.cc, driver.cc)

// Reads a line's first byte into *chVal; 1 when it starts a meta record or
// is end of input, 0 for a text line.
int PrstParseMeta(FilterContext* ctx, int* chVal);

// The whole input: 0 when it was read to its end, -1 on a line it cannot
// convert.
int PrstParse(FilterContext* ctx);

int PrstMain(FilterContext* ctx);

}  // namespace text2rec

#endif  // TRANSFORM_TEXT2REC_TEXT2REC_H_
