/*
 * Fuzzes text2rec through FuzzOne with unshaped input: every record has a control byte, there are
 * no length fields, and a failure ends the run.
 */
#include "text2rec.h"
#include "harness.h"
#include "prst/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const prst_fuzz::Program program{"text2rec", text2rec::PrstMain, true, false,
                                          prst::kFailureLineText, false};
  return prst_fuzz::FuzzOne(program, data, size);
}
