/*
 * Writes control records to a filter context's output. A bare control record is three bytes: the
 * length 0x00 0x01, which counts only the control byte, then that byte. A text record has a
 * two-byte big-endian length counting the control byte and the text, then the WriteSpace1 control,
 * then the text. The plain and ebcdic sets differ only in whether the text goes through toEBCDIC.
 */
#include "prst/generators.h"

#include <cstdint>
#include <cstring>

#include "prst/ebcdic.h"
#include "prst/messages.h"
#include "prst/stream.h"

namespace prst {

int VFGenerateCC(FilterContext* ctx, int cc) {
  ctx->output->Put(0x00);
  ctx->output->Put(0x01);
  ctx->output->Put(static_cast<uint8_t>(cc));
  return 0;
}

void GenerateSkipImmedCh1(FilterContext* ctx) {
  ctx->output->Put(0x00);
  ctx->output->Put(0x01);
  ctx->output->Put(SkipImmedCh1);
}

namespace {

// One body for both sets: translate says whether text bytes go through
// toEBCDIC. The length bytes and the control byte never do.
int GenerateRecord(FilterContext* ctx, const char* text, bool translate) {
  // A 10-byte text gives length 11, written as 0x00 0x0B. Text longer than kMaxMessageText is cut
  // to that size before the length is taken.
  size_t n = std::strlen(text);
  if (n > kMaxMessageText) n = kMaxMessageText;
  size_t length = n + 1;
  OutStream* out = ctx->output;
  out->Put(static_cast<uint8_t>(length >> 8));
  out->Put(static_cast<uint8_t>(length & 0xFF));
  out->Put(WriteSpace1);
  for (size_t i = 0; i < n; i++) {
    uint8_t b = static_cast<uint8_t>(text[i]);
    out->Put(translate ? static_cast<uint8_t>(toEBCDIC[b]) : b);
  }
  return 0;
}

}  // namespace

namespace plain {
int VFGenerateRecord(FilterContext* ctx, const char* text) {
  return GenerateRecord(ctx, text, false);
}
int VFGenerateRSTACK(FilterContext* ctx) {
  VFGenerateRecord(ctx, kTextReportEnd);
  return 0;
}
int VFGeneratePrintError(FilterContext* ctx) {
  VFGenerateRecord(ctx, kTextPrintError);
  return 0;
}
}  // namespace plain

namespace ebcdic {
int VFGenerateRecord(FilterContext* ctx, const char* text) {
  return GenerateRecord(ctx, text, true);
}
int VFGenerateRSTACK(FilterContext* ctx) {
  VFGenerateRecord(ctx, kTextReportEnd);
  return 0;
}
int VFGeneratePrintError(FilterContext* ctx) {
  VFGenerateRecord(ctx, kTextPrintError);
  return 0;
}
}  // namespace ebcdic

}  // namespace prst
