// spool2rec: BARR spool, fixed-133, Burroughs, ANSI carriage-control and
// plain-text print data to length-prefixed records.
#ifndef TRANSFORM_SPOOL2REC_SPOOL2REC_H_
#define TRANSFORM_SPOOL2REC_SPOOL2REC_H_

#include <cstdint>

#include "prst/context.h"
#include "prst/generators.h"
#include "prst/line_end.h"

namespace spool2rec {

using prst::FilterContext;

// This program's set of record generators: message texts go out unchanged.
using prst::VFGenerateCC;
using prst::plain::VFGeneratePrintError;
using prst::plain::VFGenerateRecord;
using prst::plain::VFGenerateRSTACK;
using prst::GetRecordDelimeter;

// The line parsers' buffer: length (2), control byte (1), up to 1020 data.
constexpr int kRecordBufferSize = 1024;
constexpr int kFirstDataByte = 3;

// The control byte of a BARR spool or fixed-133 record: the EBCDIC codes of
// '+' and '1' become write-no-space and skip-to-channel-1.
inline int ConvertControlByte(int b) {
  if (b == 0x4E) return prst::WriteNoSpace;
  if (b == 0xF1) return prst::WriteSkipCh1;
  return b;
}

// ---- program-wide state; PrstMain sets it to these values at each start.
extern int lengthSize;             // BARR spool field width, 1 or 2
extern char ANSICC;                // control character of the ANSI line
extern char institutionNumber[5];  // from the last "#QTLN1" line

// ---- driver (driver.cc)
int PrstMain(FilterContext* ctx);
// 1 for an ASCII digit '0'-'9'; only the low 8 bits of c count, so end of
// input (-1) is no digit.
inline int IsASCIIDigit(int c) {
  c &= 0xFF;
  return c >= '0' && c <= '9' ? 1 : 0;
}

// ---- line-end reader (plain_text.cc): 1 for CR, FF, LF and end of input.
int PrstParseSep(FilterContext* ctx, int* chVal);

// Collects a line's data bytes into buffer from *bufferIndex on and reads
// the separator (or end of input) after them into *chVal, as PrstParseSep
// would one byte at a time. Returns -1, after the overflow message, at the
// line's 1021st data byte; no further byte is read then.
int CollectLine(FilterContext* ctx, uint8_t* buffer, uint16_t* bufferIndex,
                int* chVal);

// ---- the five parsers, one file each
int ParseASCIICRLF(FilterContext* ctx);  // plain_text.cc
int ParseANSICC(FilterContext* ctx);     // ansi.cc
int ParseBurroughs(FilterContext* ctx);  // burroughs.cc
int ParseFixed133(FilterContext* ctx);   // fixed133.cc
int ParseBARRSpool(FilterContext* ctx);  // barr_spool.cc

// ---- Burroughs (burroughs.cc, burroughs_writer.cc)
int CalculateBurroughsCC(FilterContext* ctx, int position, char* buffer, int cc);
int IntValue(int c);
int OutputBurroughsBuffer(FilterContext* ctx, int position, char* buffer, int cc);

// ---- BARR spool record readers (barr_spool.cc)
int VFMetaGetRecordLength(FilterContext* ctx, int* recordLength);
int VFMetaProcessRecord(FilterContext* ctx, int* recordLength);
int VFMetaGetBlockLength(FilterContext* ctx, int* blockLength);

}  // namespace spool2rec

#endif  // TRANSFORM_SPOOL2REC_SPOOL2REC_H_
