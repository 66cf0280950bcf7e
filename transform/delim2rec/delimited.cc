// The record loop: data bytes collect in the record buffer until a delimiter
// ends the record, which then goes out as its length and its data.
#include <cstdint>

#include "delim2rec.h"
#include "prst/byte_scan.h"
#include "prst/messages.h"
#include "prst/stream.h"

namespace delim2rec {

int PrstParseSep(FilterContext* ctx, int* chVal) {
  *chVal = ctx->input->Get();
  switch (*chVal) {
    case prst::kCR:
    case prst::kNUL:  // ends a record only before 0x15; otherwise dropped
    case prst::kFF:
    case prst::kLF:
    case prst::kEndOfInput:
      return 1;
    default:
      return 0;  // 0x15, 0x25, 0xFF ... are data
  }
}

namespace {
constexpr prst::StopBytes kSeparators{prst::kCR, prst::kNUL, prst::kFF, prst::kLF};
}  // namespace

int PrstParse(FilterContext* ctx) {
  uint8_t buffer[kRecordBufferSize];
  uint16_t bufferIndex = kFirstDataByte;  // every pass starts a fresh record
  int chVal = 0;
  int cc = 0;  // chosen by the line end; these records carry no control byte
  while (chVal != prst::kEndOfInput) {
    // Data bytes go in runs, up to the next separator; a run also stops at
    // the 1021st data byte.
    bufferIndex = static_cast<uint16_t>(
        bufferIndex + ctx->input->ReadRun(kSeparators, buffer + bufferIndex,
                                          kRecordBufferSize - bufferIndex));
    if (bufferIndex == kRecordBufferSize) {
      // The record is lost, and the next pass goes on with the byte after
      // its 1021st.
      prst::ReportText(prst::kMsgBufferExceeded);
      return -1;
    }
    PrstParseSep(ctx, &chVal);  // a separator, or end of input
    // A record that the input ends before its delimiter is dropped.
    if (chVal == prst::kEndOfInput) break;
    // A NUL that is not followed by 0x15 ends nothing: the record goes on.
    if (GetRecordDelimeter(ctx, &chVal, &cc) != 0) continue;
    // No control byte: the length goes into bytes 1-2, right in front of the
    // data, and the record is written from byte 1.
    uint16_t length = static_cast<uint16_t>(bufferIndex - kFirstDataByte);
    buffer[1] = static_cast<uint8_t>(length >> 8);
    buffer[2] = static_cast<uint8_t>(length & 0xFF);
    ctx->output->Write(buffer + 1, length + 2u);
    bufferIndex = kFirstDataByte;
  }
  return 0;
}

}  // namespace delim2rec
