// What follows a line end decides the record's control byte, and the record
// goes out in one block.
#include "prst/stream.h"
#include "text2rec.h"

namespace text2rec {

int DetermineCC(FilterContext* ctx, const int* lineEnd, int* cc) {
  prst::InStream* in = ctx->input;
  // One byte is read whatever the line end; the byte that does not belong to
  // the line end is given back and starts the next line.
  int n = in->Get();
  switch (*lineEnd) {
    case kCR:
      if (n == kLF) {
        int m = in->Get();
        if (m == kFF) {
          *cc = prst::WriteSkipCh1;  // CR LF FF
          return 0;
        }
        in->Unget(m);
        *cc = prst::WriteSpace1;  // CR LF
        return 0;
      }
      if (n == kFF) {
        *cc = prst::WriteSkipCh1;  // CR FF
        return 0;
      }
      if (n != kCR) in->Unget(n);
      *cc = prst::WriteNoSpace;  // CR CR, or CR alone: overprint
      return 0;
    case kLF:  // only after a meta record
    case kEbcdicLF:
    case kEbcdicNL:
      if (n == kFF) {
        *cc = prst::WriteSkipCh1;
        return 0;
      }
      in->Unget(n);
      *cc = prst::WriteSpace1;
      return 0;
    case kFF:
      // A feed after the form feed belongs to it; anything else, another
      // line end included, starts the next line.
      if (n != kLF && n != kEbcdicLF) in->Unget(n);
      *cc = prst::WriteSkipCh1;
      return 0;
    default:
      return -1;  // end of input, or no line end at all
  }
}

int OutputBuffer(FilterContext* ctx, int size, uint8_t* record, int cc) {
  uint16_t length = static_cast<uint16_t>(size - 2);  // control byte and data
  if (length == 1) {
    // A line without data: an overprint of nothing is no record, and a skip
    // before nothing is a skip alone.
    if (cc == prst::WriteNoSpace) return 0;
    if (cc == prst::WriteSkipCh1) cc = prst::SkipImmedCh1;
  }
  record[0] = static_cast<uint8_t>(length >> 8);
  record[1] = static_cast<uint8_t>(length & 0xFF);
  record[2] = static_cast<uint8_t>(cc);
  ctx->output->Write(record, static_cast<size_t>(size));
  return 0;
}

}  // namespace text2rec
