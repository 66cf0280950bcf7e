#include "prst/line_end.h"

#include "prst/generators.h"
#include "prst/stream.h"

namespace prst {

int GetRecordDelimeter(FilterContext* ctx, const int* chVal, int* cc) {
  InStream* in = ctx->input;
  int n = in->Get();  // always one byte first, whatever the separator
  switch (*chVal) {
    case kCR:
      if (n == kLF) {
        int m = in->Get();
        if (m == kFF) {
          *cc = WriteSkipCh1;
        } else {
          in->Unget(m);  // the next line's first byte; nothing at the end
          *cc = WriteSpace1;
        }
      } else if (n == kFF) {
        *cc = WriteSkipCh1;
      } else if (n == kCR) {
        *cc = WriteNoSpace;
      } else {
        in->Unget(n);
        *cc = WriteNoSpace;
      }
      return 0;
    case kLF:
      if (n == kFF) {
        *cc = WriteSkipCh1;
      } else {
        in->Unget(n);
        *cc = WriteSpace1;
      }
      return 0;
    case kFF:
      in->Unget(n);  // an FF takes nothing after it
      *cc = WriteSkipCh1;
      return 0;
    default:  // NUL
      if (n == kNL) {
        *cc = WriteSpace1;
        return 0;
      }
      if (n == kNUL) {
        // A run of NULs is dropped; the byte after it is read again as
        // ordinary input, even a 0x15.
        do {
          n = in->Get();
        } while (n == kNUL);
      }
      in->Unget(n);
      return kNotARecordEnd;
  }
}

}  // namespace prst
