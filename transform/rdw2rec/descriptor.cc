// Record descriptors and the records behind them.
#include "prst/line_end.h"
#include "prst/messages.h"
#include "prst/stream.h"
#include "rdw2rec.h"

namespace rdw2rec {

namespace {

// Both descriptor readers: the length field, then the two pad bytes, which
// must be 0x00. Only the messages and the value stored differ.
struct DescriptorTexts {
  const char* prematureEof;
  const char* nonZeroPad;
  const char* support;
};

int GetDescriptor(FilterContext* ctx, int* length, int adjust,
                  const DescriptorTexts& texts) {
  prst::InStream* in = ctx->input;
  int high = in->Get();
  if (high == prst::kEndOfInput) {
    // The normal end: at a record boundary.
    *length = -1;
    return -1;
  }
  int low = in->Get();
  if (low == prst::kEndOfInput) {
    prst::ReportText(texts.prematureEof);
    *length = -1;
    return -1;
  }
  // Stored before the pad bytes are read: it stays when a pad is bad.
  *length = high * 256 + low + adjust;
  // The second pad byte is read only when the first is good.
  int pad = in->Get();
  if (pad == 0x00) pad = in->Get();
  if (pad == 0x00) return 0;
  prst::ReportText(texts.nonZeroPad);
  prst::ReportText(texts.support);
  // The line ends in the letter n, without a newline: whatever comes next
  // on standard error continues it. An end of input prints as FFFFFFFF.
  prst::Report(prst::kMsgPadBytes, static_cast<unsigned>(high),
               static_cast<unsigned>(pad));
  if (pad == prst::kEndOfInput) *length = -1;
  return -1;
}

}  // namespace

int VFMetaGetRecordLength(FilterContext* ctx, int* recordLength) {
  return GetDescriptor(ctx, recordLength, 0,
                       {prst::kMsgRecordLengthEof, prst::kMsgRecordLengthPad,
                        prst::kMsgRecordLengthSupport});
}

int VFMetaGetBlockLength(FilterContext* ctx, int* blockLength) {
  return GetDescriptor(ctx, blockLength, -kDescriptorSize,
                       {prst::kMsgBlockLengthEof, prst::kMsgBlockLengthPad,
                        prst::kMsgBlockLengthSupport});
}

int VFMetaProcessRecord(FilterContext* ctx, int* recordLength) {
  int length = *recordLength;
  if (length == 0) {
    // Skipped: the loop reads the next four bytes as a descriptor, so a run
    // of zero bytes goes four at a time, one message each.
    prst::ReportText(prst::kMsgRecordLengthZero);
    return 0;
  }
  if (length < kDescriptorSize) {
    // Too short to hold its own descriptor: no record, no data read.
    prst::Report(kMsgRecordLengthShort, length);
    return 0;
  }
  int n = length - kDescriptorSize;
  prst::InStream* in = ctx->input;
  prst::OutStream* out = ctx->output;
  // The length field goes out before the data is read: a record cut short
  // by the end of input stays shorter than its field says.
  out->Put(static_cast<uint8_t>(n >> 8));
  out->Put(static_cast<uint8_t>(n & 0xFF));
  // The data goes across a block at a time, never held whole.
  if (in->CopyTo(out, static_cast<size_t>(n)) == static_cast<size_t>(n)) return 0;
  prst::ReportText(prst::kMsgPrematureEof);
  prst::ReportText(prst::kMsgProcessRecordEof);
  prst::ReportText(prst::kMsgProcessRecordSupport);
  *recordLength = -1;
  return -1;
}

}  // namespace rdw2rec
