// The one pass over the input: each line is a text line or a meta record,
// and each becomes one record whose control byte comes from its line end.
#include "prst/byte_scan.h"
#include "prst/messages.h"
#include "prst/stream.h"
#include "text2rec.h"

namespace text2rec {

namespace {

// The bytes CarriageControl takes for line ends; end of input ends a run too.
constexpr prst::StopBytes kTextLineEnds{0x0D, 0x0C, 0x25, 0x15};

enum class MetaRecord { kComplete, kInputEnded, kTooLong };

// Stores b at *bufferIndex; false when the buffer has no room left for it.
bool Store(uint8_t* buffer, int* bufferIndex, int b) {
  if (*bufferIndex == kRecordBufferSize) return false;
  buffer[(*bufferIndex)++] = static_cast<uint8_t>(b);
  return true;
}

// Stores a meta record from its first code byte up to and including the
// code 0x01 that ends it. Operands are taken as they come, so an operand can
// be 0x01 or a line end. A record that does not fit is refused at the first
// byte that finds no room, and nothing more is read.
MetaRecord CollectMetaRecord(prst::InStream* in, uint8_t* buffer,
                             int* bufferIndex, int code) {
  for (;;) {
    if (!Store(buffer, bufferIndex, code)) return MetaRecord::kTooLong;
    if (code == kMetaEnd) return MetaRecord::kComplete;
    for (int left = MetaOperandCount(code); left > 0; left--) {
      int operand = in->Get();
      if (operand == kEndOfInput) return MetaRecord::kInputEnded;
      if (!Store(buffer, bufferIndex, operand)) return MetaRecord::kTooLong;
    }
    code = in->Get();
    if (code == kEndOfInput) return MetaRecord::kInputEnded;
  }
}

}  // namespace

int PrstParseMeta(FilterContext* ctx, int* chVal) {
  *chVal = ctx->input->Get();
  return *chVal < kFirstTextByte ? 1 : 0;  // end of input (-1) included
}

int PrstParse(FilterContext* ctx) {
  prst::InStream* in = ctx->input;
  uint8_t buffer[kRecordBufferSize];
  int bufferIndex = kFirstDataByte;
  int chVal = 0;
  int cc = prst::WriteNoSpace;
  for (;;) {
    if (PrstParseMeta(ctx, &chVal)) {
      if (chVal == kEndOfInput) return 0;
      switch (CollectMetaRecord(in, buffer, &bufferIndex, chVal)) {
        case MetaRecord::kComplete:
          break;
        case MetaRecord::kInputEnded:
          return 0;  // a meta record cut short by the end of input is dropped
        case MetaRecord::kTooLong:
          prst::ReportText(prst::kMsgBufferExceeded);
          return -1;
      }
      chVal = in->Get();  // the line end after the 0x01
    } else {
      // A text line; its first byte may already end it (an empty line).
      // The rest of its data goes in runs up to the line end; a run also
      // stops at the 1021st data byte, one too many.
      if (!CarriageControl(ctx, &chVal)) {
        buffer[bufferIndex++] = static_cast<uint8_t>(chVal);
        bufferIndex += static_cast<int>(in->ReadRun(
            kTextLineEnds, buffer + bufferIndex, kRecordBufferSize - bufferIndex));
        if (bufferIndex == kRecordBufferSize) {
          prst::ReportText(prst::kMsgBufferExceeded);
          return -1;
        }
        chVal = in->Get();  // the line end, or end of input
      }
    }
    // A text line cut short by the end of input, or a meta record followed
    // by no line end, fails here and is not written.
    if (DetermineCC(ctx, &chVal, &cc) != 0) return -1;
    OutputBuffer(ctx, bufferIndex, buffer, cc);
    bufferIndex = kFirstDataByte;
  }
}

}  // namespace text2rec
