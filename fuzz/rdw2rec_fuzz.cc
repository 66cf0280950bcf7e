/*
 * Fuzzes rdw2rec through FuzzOne with unshaped input: length-field records, no control byte, the
 * spool failure line, stopping at failure.
 */
#include "rdw2rec.h"
#include "harness.h"
#include "prst/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const prst_fuzz::Program program{"rdw2rec", rdw2rec::PrstMain, false, true,
                                          prst::kFailureLineSpool, false};
  return prst_fuzz::FuzzOne(program, data, size);
}
