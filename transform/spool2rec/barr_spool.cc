// BARR spool files: after the 4-byte header, records of a length field, the
// record bytes (control byte first) and a trailer, 1 or 2 bytes wide.
#include "prst/messages.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

int VFMetaGetRecordLength(FilterContext* ctx, int* recordLength) {
  int b = ctx->input->Get();
  if (b == prst::kEndOfInput) {
    *recordLength = -1;
    return -1;
  }
  *recordLength = b;
  // Of a 2-byte length field only the first byte counts.
  if (lengthSize == 2) ctx->input->Get();
  return 0;
}

int VFMetaProcessRecord(FilterContext* ctx, int* recordLength) {
  int n = *recordLength;
  prst::OutStream* out = ctx->output;
  // The length field goes out before the record is read: a record cut short
  // by the end of input stays shorter than its field says.
  out->Put(static_cast<uint8_t>(n / 256));
  out->Put(static_cast<uint8_t>(n % 256));
  if (n == 0) return 0;
  // The control byte, converted; the rest goes across as a block.
  int b = ctx->input->Get();
  if (b != prst::kEndOfInput) {
    out->Put(static_cast<uint8_t>(ConvertControlByte(b)));
    size_t rest = static_cast<size_t>(n - 1);
    if (ctx->input->CopyTo(out, rest) == rest) return 0;
  }
  prst::ReportText(prst::kMsgPrematureEof);
  prst::ReportText(prst::kMsgProcessRecordEof);
  prst::ReportText(prst::kMsgProcessRecordSupport);
  *recordLength = -1;
  return -1;
}

int VFMetaGetBlockLength(FilterContext* ctx, int* blockLength) {
  prst::InStream* in = ctx->input;
  int high = in->Get();
  if (high == prst::kEndOfInput) {
    *blockLength = -1;
    return -1;
  }
  int low = in->Get();
  if (low == prst::kEndOfInput) {
    prst::ReportText(prst::kMsgBlockLengthEof);
    *blockLength = -1;
    return -1;
  }
  *blockLength = high * 256 + low - 4;
  int pad = in->Get();
  if (pad == 0x00) pad = in->Get();
  if (pad == 0x00) return 0;
  prst::ReportText(prst::kMsgBlockLengthPad);
  prst::ReportText(prst::kMsgBlockLengthSupport);
  if (pad == prst::kEndOfInput) *blockLength = -1;
  return -1;
}

int ParseBARRSpool(FilterContext* ctx) {
  int recordLength = 0;
  while (recordLength != -1) {
    if (VFMetaGetRecordLength(ctx, &recordLength) == -1) break;
    if (VFMetaProcessRecord(ctx, &recordLength) == -1) break;
    // The trailer is skipped unseen; an end of input here is met again by
    // the next length read.
    ctx->input->Get();
    if (lengthSize == 2) ctx->input->Get();
  }
  return 0;
}

}  // namespace spool2rec
