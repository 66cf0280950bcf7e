// ANSI carriage-control text. Not converted yet: the input is recognised and
// refused.
#include "prst/messages.h"
#include "spool2rec.h"

namespace spool2rec {

int ParseANSICC(FilterContext*) {
  prst::ReportText("ANSI carriage-control input is not converted yet.\n");
  return -1;
}

}  // namespace spool2rec
