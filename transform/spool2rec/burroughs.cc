// Burroughs text with a four-digit carriage control. Not converted yet: the
// input is recognised and refused.
#include "prst/messages.h"
#include "spool2rec.h"

namespace spool2rec {

int ParseBurroughs(FilterContext*) {
  prst::ReportText("Burroughs input is not converted yet.\n");
  return -1;
}

}  // namespace spool2rec
