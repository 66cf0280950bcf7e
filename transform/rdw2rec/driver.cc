// The record loop and the driver of rdw2rec.
#include "prst/messages.h"
#include "prst/stream.h"
#include "rdw2rec.h"

namespace rdw2rec {

int VFMetaParse(FilterContext* ctx) {
  int recordLength = 0;
  while (recordLength != -1) {
    if (VFMetaGetRecordLength(ctx, &recordLength) != 0)
      return recordLength == -1 ? 0 : -1;
    // An end of input inside the data sets the length to -1, which ends
    // the loop; the result adds nothing to that.
    VFMetaProcessRecord(ctx, &recordLength);
  }
  return 0;
}

int PrstMain(FilterContext* ctx) {
  prst::InStream* in = ctx->input;
  int result = prst::kDone;
  try {
    // The loop reads to the end of the input, so this runs once; after a
    // read error the end-of-input mark may be all it saw, and it stops.
    while (!in->eof() && !in->error()) {
      result = VFMetaParse(ctx);
      if (result != 0) {
        // Continues the line the pad-byte message began.
        prst::ReportText(prst::kFailureLineSpool);
        return result;
      }
    }
  } catch (const prst::WriteFailure&) {
    return prst::kWriteFailed;
  }
  return result;
}

}  // namespace rdw2rec
