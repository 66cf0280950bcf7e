#include "prst/frame.h"

#include <cstdarg>
#include <cstring>

#include <unistd.h>

#include "prst/messages.h"
#include "prst/stream.h"

namespace prst {

namespace {
std::FILE* reportStream = nullptr;
std::FILE* ReportStream() { return reportStream ? reportStream : stderr; }
}  // namespace

void SetReportStream(std::FILE* stream) { reportStream = stream; }

void Report(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::vfprintf(ReportStream(), format, ap);
  va_end(ap);
}

void ReportText(const char* text) { std::fputs(text, ReportStream()); }

void DebugInit() {}

int RunFilter(DriverFn prstMain, InStream* input, OutStream* output) {
  FilterContext ctx{input, output, 0, 0};
  DebugInit();
  int result = prstMain(&ctx);
  if (result != kWriteFailed && !output->Flush()) result = kWriteFailed;
  if (input->error()) {
    Report(kMsgReadError, std::strerror(input->errorNumber()));
    result = kReadFailed;
  }
  return result;
}

int FilterMain(DriverFn prstMain) {
  // Messages can come once per record; a buffered standard error keeps them
  // from costing a system call each. The normal exit flushes it.
  static char errBuffer[8192];
  std::setvbuf(stderr, errBuffer, _IOFBF, sizeof errBuffer);
  FdSource source(STDIN_FILENO);
  FdSink sink(STDOUT_FILENO);
  InStream input(&source);
  OutStream output(&sink);
  int result = RunFilter(prstMain, &input, &output);
  std::fflush(stderr);
  return result;
}

}  // namespace prst
