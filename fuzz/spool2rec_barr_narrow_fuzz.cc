/*
 * Fuzzes spool2rec's BARR 1-byte-field parser: ShapeBarrNarrow fixes its header, and records have
 * length fields but no control byte.
 */
#include "prst/messages.h"
#include "spool2rec_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const prst_fuzz::Program program = prst_fuzz::Spool2rec(false, true);
  return prst_fuzz::FuzzOne(program, data, size, prst_fuzz::ShapeBarrNarrow);
}
