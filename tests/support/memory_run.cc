/*
 * Runs the filters against memory instead of file descriptors: the source, input stream, sink and
 * output stream are built from MemoryOptions. CapturedReport sends what Report writes into a
 * memory buffer for as long as it lives.
 */
#include "support/memory_run.h"

#include <cstdlib>

namespace testing_support {

CapturedReport::CapturedReport() : stream_(open_memstream(&buffer_, &size_)) {
  prst::SetReportStream(stream_);
}

// The report stream is reset before the memory stream closes; fclose settles buffer_, which must
// be freed only afterwards.
CapturedReport::~CapturedReport() {
  prst::SetReportStream(nullptr);
  std::fclose(stream_);
  std::free(buffer_);
}

std::string CapturedReport::text() {
  std::fflush(stream_);
  return std::string(buffer_, size_);
}

// Members initialise in declaration order, which matches their needs: the source reads data_, the
// streams wrap source_ and sink_, and ctx_ points at the streams.
MemoryContext::MemoryContext(std::string_view input, MemoryOptions options)
    : data_(input),
      source_(data_, options.readErrorAt),
      in_(&source_, options.inputCapacity),
      sink_(options.failOutputAfter),
      out_(&sink_, options.outputCapacity),
      ctx_{&in_, &out_, 0, 0} {}

std::string MemoryContext::out() {
  out_.Flush();
  return sink_.bytes();
}

RunResult RunInMemory(prst::DriverFn prstMain, std::string_view input,
                      MemoryOptions options) {
  std::string data(input);
  prst::MemorySource source(data, options.readErrorAt);
  prst::InStream in(&source, options.inputCapacity);
  prst::MemorySink sink(options.failOutputAfter);
  prst::OutStream out(&sink, options.outputCapacity);
  // The report is captured before the run and read after it, so every message of the run is kept.
  CapturedReport report;
  int result = prst::RunFilter(prstMain, &in, &out);
  return RunResult{sink.bytes(), report.text(), result & 0xFF};
}

}  // namespace testing_support
