/*
 * Fuzzer entry point that runs delim2rec's PrstMain under the shared harness with this program's
 * checking settings.
 */
#include "delim2rec.h"
#include "harness.h"
#include "prst/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const prst_fuzz::Program program{"delim2rec", delim2rec::PrstMain, false, false,
                                          prst::kFailureLineText, true};
  return prst_fuzz::FuzzOne(program, data, size);
}
