// Running the filters in memory: a context over memory streams, messages
// captured, and whole runs through the frame.
#ifndef TESTS_SUPPORT_MEMORY_RUN_H_
#define TESTS_SUPPORT_MEMORY_RUN_H_

#include <cstdio>
#include <string>
#include <string_view>

#include "prst/context.h"
#include "prst/frame.h"
#include "prst/stream.h"

namespace testing_support {

// Captures what Report() writes while it lives.
class CapturedReport {
 public:
  CapturedReport();
  ~CapturedReport();
  CapturedReport(const CapturedReport&) = delete;
  CapturedReport& operator=(const CapturedReport&) = delete;
  std::string text();

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  std::FILE* stream_;
};

struct MemoryOptions {
  size_t failOutputAfter = prst::MemorySink::kNoLimit;  // sink takes this many bytes
  size_t outputCapacity = prst::OutStream::kDefaultCapacity;
  size_t inputCapacity = prst::InStream::kDefaultCapacity;
  size_t readErrorAt = prst::MemorySource::kNever;      // input fails at this offset
};

// A FilterContext over memory, for calling one function of a program.
class MemoryContext {
 public:
  explicit MemoryContext(std::string_view input, MemoryOptions options = {});
  prst::FilterContext* get() { return &ctx_; }
  prst::FilterContext* operator->() { return &ctx_; }
  prst::InStream& in() { return in_; }
  // The bytes written so far; flushes the output stream first.
  std::string out();

 private:
  std::string data_;
  prst::MemorySource source_;
  prst::InStream in_;
  prst::MemorySink sink_;
  prst::OutStream out_;
  prst::FilterContext ctx_;
};

struct RunResult {
  std::string out;
  std::string err;
  int status;  // the exit status: the low 8 bits of main's result
};

// A whole run as main makes it, over memory streams.
RunResult RunInMemory(prst::DriverFn prstMain, std::string_view input,
                      MemoryOptions options = {});

}  // namespace testing_support

#endif  // TESTS_SUPPORT_MEMORY_RUN_H_
