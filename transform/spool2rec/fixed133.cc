// Fixed 133-byte records: a control byte and 132 data bytes each, with no
// delimiter between them.
#include <cstdint>

#include "prst/ebcdic.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

namespace {

constexpr int kFixedRecordSize = 133;
// The record is gathered from byte 2 on, behind room for its length field.
constexpr int kGatherStart = 2;
constexpr int kGatherEnd = kGatherStart + kFixedRecordSize;  // 135

void TranslateData(FilterContext* ctx, uint8_t* buffer, int end) {
  if (ctx->ebcdicOutput != 1) return;
  for (int i = kFirstDataByte; i < end; i++)
    buffer[i] = static_cast<uint8_t>(prst::toEBCDIC[buffer[i]]);
}

}  // namespace

int ParseFixed133(FilterContext* ctx) {
  uint8_t buffer[kRecordBufferSize];
  uint16_t index = kGatherStart;
  // The records are gathered a block at a time; only the end of input stops
  // a record short.
  for (;;) {
    index = static_cast<uint16_t>(
        index + ctx->input->Read(buffer + index, kGatherEnd - index));
    if (index < kGatherEnd) break;
    buffer[0] = 0x00;
    buffer[1] = kFixedRecordSize;
    buffer[2] = static_cast<uint8_t>(ConvertControlByte(buffer[2]));
    TranslateData(ctx, buffer, kGatherEnd);
    ctx->output->Write(buffer, kGatherEnd);
    index = kGatherStart;
  }
  // A short last record of k >= 2 bytes goes out with 0x09 in place of its
  // first byte; a single pending byte is dropped.
  int k = index - kGatherStart;
  if (k >= 2) {
    buffer[0] = static_cast<uint8_t>(k >> 8);
    buffer[1] = static_cast<uint8_t>(k & 0xFF);
    buffer[2] = prst::WriteSpace1;
    TranslateData(ctx, buffer, index);
    ctx->output->Write(buffer, index);
  }
  return 0;
}

}  // namespace spool2rec
