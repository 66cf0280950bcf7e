// The driver: one parse over the whole input.
#include "prst/messages.h"
#include "text2rec.h"

namespace text2rec {

int PrstMain(FilterContext* ctx) {
  int result;
  try {
    result = PrstParse(ctx);
  } catch (const prst::WriteFailure&) {
    return prst::kWriteFailed;  // a failed write ends the run at once, silently
  }
  if (result != 0) prst::ReportText(prst::kFailureLineText);
  return result;
}

}  // namespace text2rec
