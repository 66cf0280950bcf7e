// The driver: passes of the record loop until the input is exhausted, so a
// rejected record is reported and the run goes on behind it.
#include "delim2rec.h"
#include "prst/messages.h"
#include "prst/stream.h"

namespace delim2rec {

namespace {

// End of input, or a read error, which reads as end of input. A pass ends
// with -1 only just after a byte was read, so that pass never exhausts it.
bool InputExhausted(const FilterContext* ctx) {
  return ctx->input->eof() || ctx->input->error();
}

}  // namespace

int PrstMain(FilterContext* ctx) {
  int result = 0;
  try {
    do {
      result = PrstParse(ctx);
      if (result != 0) prst::ReportText(prst::kFailureLineText);
    } while (!InputExhausted(ctx));
  } catch (const prst::WriteFailure&) {
    return prst::kWriteFailed;  // silent: no message, no failure line
  }
  // The last pass met end of input, so this is 0. After a read error the
  // frame reports it and the run ends with 1.
  return result;
}

}  // namespace delim2rec
