// Plain text lines ended by CR, LF and FF sequences, and the separator test
// that every line parser of this program reads with.
#include <cstdint>

#include "prst/byte_scan.h"
#include "prst/messages.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

int PrstParseSep(FilterContext* ctx, int* chVal) {
  *chVal = ctx->input->Get();
  switch (*chVal) {
    case prst::kCR:
    case prst::kFF:
    case prst::kLF:
    case prst::kEndOfInput:
      return 1;
    default:
      return 0;  // NUL, TAB, 0x15, 0x1A, 0xFF ... are data here
  }
}

namespace {
constexpr prst::StopBytes kSeparators{prst::kCR, prst::kFF, prst::kLF};
}  // namespace

int CollectLine(FilterContext* ctx, uint8_t* buffer, uint16_t* bufferIndex,
                int* chVal) {
  // The data bytes go in runs, up to the next separator; a run also stops at
  // the 1021st data byte, which makes the line too long.
  *bufferIndex = static_cast<uint16_t>(
      *bufferIndex + ctx->input->ReadRun(kSeparators, buffer + *bufferIndex,
                                         kRecordBufferSize - *bufferIndex));
  if (*bufferIndex == kRecordBufferSize) {
    prst::ReportText(prst::kMsgBufferExceeded);
    return -1;
  }
  PrstParseSep(ctx, chVal);  // a separator, or end of input
  return 0;
}

int ParseASCIICRLF(FilterContext* ctx) {
  uint8_t buffer[kRecordBufferSize];
  uint16_t bufferIndex = kFirstDataByte;
  int chVal = 0;
  int cc = prst::WriteNoSpace;
  while (chVal != prst::kEndOfInput) {
    if (CollectLine(ctx, buffer, &bufferIndex, &chVal) != 0) return -1;
    // An unterminated last line is dropped: files often end in a DOS
    // end-of-file byte 0x1A after their last line end.
    if (chVal == prst::kEndOfInput) break;
    if (GetRecordDelimeter(ctx, &chVal, &cc) != 0) continue;
    uint16_t length = static_cast<uint16_t>(bufferIndex - 2);
    buffer[0] = static_cast<uint8_t>(length >> 8);
    buffer[1] = static_cast<uint8_t>(length & 0xFF);
    buffer[2] = static_cast<uint8_t>(cc);
    ctx->output->Write(buffer, bufferIndex);
    bufferIndex = kFirstDataByte;
  }
  return 0;
}

}  // namespace spool2rec
