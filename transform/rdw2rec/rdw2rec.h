// rdw2rec: variable-length records, each behind a 4-byte record descriptor,
// to length-prefixed records.
//
// A record descriptor is a 2-byte big-endian length that counts the
// descriptor itself, then two pad bytes 0x00. A descriptor of length N is
// followed by N - 4 data bytes, which go out unchanged behind the length
// field N - 4.
#ifndef TRANSFORM_RDW2REC_RDW2REC_H_
#define TRANSFORM_RDW2REC_RDW2REC_H_

#include "prst/context.h"
#include "prst/generators.h"

namespace rdw2rec {

using prst::FilterContext;

// This program's set of record generators: message texts go out through
// toEBCDIC. No conversion path writes one.
using prst::ebcdic::VFGeneratePrintError;
using prst::ebcdic::VFGenerateRecord;
using prst::ebcdic::VFGenerateRSTACK;

// The descriptor's own size, counted in its length.
constexpr int kDescriptorSize = 4;

// A descriptor whose length is 1, 2 or 3 cannot even hold itself: it is
// reported with this text, gives no record, and the run goes on.
inline constexpr char kMsgRecordLengthShort[] =
    "*** Record length %d less than 4\n";

// ---- record readers (descriptor.cc)

// Reads one record descriptor. 0: *recordLength holds its length. -1: no
// good descriptor; *recordLength is -1 when the input ended before or inside
// it, or holds the descriptor's length when a pad byte is not 0x00.
int VFMetaGetRecordLength(FilterContext* ctx, int* recordLength);

// Copies the record of the descriptor just read. 0: copied, or skipped for
// a length below 4; *recordLength unchanged. -1: the input ended inside the
// data; *recordLength is -1.
int VFMetaProcessRecord(FilterContext* ctx, int* recordLength);

// Reads one block descriptor, as VFMetaGetRecordLength, except that on
// success *blockLength holds the block length less 4. Nothing calls it: the
// input carries no block descriptors.
int VFMetaGetBlockLength(FilterContext* ctx, int* blockLength);

// ---- record loop and driver (driver.cc)

// Copies records until the input ends (0, also after an end too early
// inside a descriptor or a record) or a pad byte is bad (-1).
int VFMetaParse(FilterContext* ctx);

// 0: done; -1: a bad descriptor (failure line written); 1: a failed write.
int PrstMain(FilterContext* ctx);

}  // namespace rdw2rec

#endif  // TRANSFORM_RDW2REC_RDW2REC_H_
