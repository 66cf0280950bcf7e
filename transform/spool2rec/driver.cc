// The spool driver: tells the input kind from the first bytes and runs the
// one parser for it.
#include <cstring>

#include "prst/messages.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

int lengthSize = 1;
char ANSICC = ' ';
char institutionNumber[5] = "    ";

namespace {

// A process makes one run, but tests and fuzzers make many in one process:
// every run starts from the initial values.
void ResetProgramState() {
  lengthSize = 1;
  ANSICC = ' ';
  std::memcpy(institutionNumber, "    ", sizeof institutionNumber);
}

int RunParser(FilterContext* ctx) {
  prst::InStream* in = ctx->input;
  int b0 = in->Get();
  if (b0 == 'v') {
    // BARR spool: a 4-byte header, consumed. Its last byte 0xFF asks for
    // 2-byte length and trailer fields.
    in->Get();
    in->Get();
    int b3 = in->Get();
    if (b3 == 0xFF) lengthSize = 2;
    return ParseBARRSpool(ctx);
  }
  if (b0 == 'N') {
    in->Unget(b0);
    return ParseFixed133(ctx);
  }
  int b1 = in->Get();
  int b2 = in->Get();
  int b3 = in->Get();
  // Given back last to first, so the parser reads from b0 on. End of input
  // gives back nothing.
  in->Unget(b3);
  in->Unget(b2);
  in->Unget(b1);
  in->Unget(b0);
  if (IsASCIIDigit(b0) && IsASCIIDigit(b1) && IsASCIIDigit(b2) &&
      IsASCIIDigit(b3)) {
    prst::ReportText(prst::kMsgBurroughsLog);
    return ParseBurroughs(ctx);
  }
  if (b0 == '1') return ParseANSICC(ctx);
  return ParseASCIICRLF(ctx);
}

}  // namespace

int PrstMain(FilterContext* ctx) {
  ResetProgramState();
  int result;
  try {
    result = RunParser(ctx);
  } catch (const prst::WriteFailure&) {
    return prst::kWriteFailed;
  }
  if (result != 0) prst::ReportText(prst::kFailureLineSpool);
  return result;
}

}  // namespace spool2rec
