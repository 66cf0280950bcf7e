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

// Standard error is unbuffered, so each message is out when its call returns.
// A message is formatted whole first and handed over in one write, so that
// messages never interleave in pieces with another writer's.
void Report(const char* format, ...) {
  char text[4096];  // the longest message holds one line of at most 1020 bytes
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof text) {
    std::fwrite(text, 1, static_cast<size_t>(n), ReportStream());
    return;
  }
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

// Standard error stays as the platform gives it: unbuffered, never flushed or
// closed here.
int FilterMain(DriverFn prstMain) {
  FdSource source(STDIN_FILENO);
  FdSink sink(STDOUT_FILENO);
  InStream input(&source);
  OutStream output(&sink);
  return RunFilter(prstMain, &input, &output);
}

}  // namespace prst
