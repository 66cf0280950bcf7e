// Record generators: the frame's writers of fixed-form records.
//
// Each writes its record one byte at a time through the tested Put(), so a
// failed write leaves by the write-failure escape and never returns here.
// spool2rec writes message texts as they stand; delim2rec, rdw2rec and
// text2rec write them through toEBCDIC. Each program takes its set into its
// own namespace with using-declarations.
#ifndef PRST_GENERATORS_H_
#define PRST_GENERATORS_H_

#include <cstddef>

#include "prst/context.h"

namespace prst {

// MachineCC: the IBM machine carriage-control byte of a record.
enum MachineCC : int {
  WriteNoSpace = 0x01,
  WriteSpace1 = 0x09,
  WriteSpace2 = 0x11,
  WriteSpace3 = 0x19,
  SpaceImmed1 = 0x0B,
  SpaceImmed2 = 0x13,
  SpaceImmed3 = 0x1B,
  WriteSkipCh1 = 0x89,  // WriteSkipChN = 0x81 + 8 * N
  SkipImmedCh1 = 0x8B,  // SkipImmedChN = 0x83 + 8 * N
};

constexpr int WriteSkipCh(int channel) { return 0x81 + 8 * channel; }
constexpr int SkipImmedCh(int channel) { return 0x83 + 8 * channel; }

// The longest text a message record can carry: its length field counts the
// control byte too. Longer texts are cut to this length.
constexpr size_t kMaxMessageText = 65534;

// The control-only record 00 01 cc. Returns 0.
int VFGenerateCC(FilterContext* ctx, int cc);

// The control-only record 00 01 8B.
void GenerateSkipImmedCh1(FilterContext* ctx);

// Message records: length, 0x09, the text bytes (without the NUL).
namespace plain {
int VFGenerateRecord(FilterContext* ctx, const char* text);
int VFGenerateRSTACK(FilterContext* ctx);
int VFGeneratePrintError(FilterContext* ctx);
}  // namespace plain

namespace ebcdic {
int VFGenerateRecord(FilterContext* ctx, const char* text);
int VFGenerateRSTACK(FilterContext* ctx);
int VFGeneratePrintError(FilterContext* ctx);
}  // namespace ebcdic

}  // namespace prst

#endif  // PRST_GENERATORS_H_
