// A memory sink that takes a given number of bytes and fails the write that
// would pass them, as a full disk does, and then counts every write still
// tried: after a failed write a program must write nothing more.
//
// Header-only, so that the fuzz targets use the same sink as the tests.
#ifndef TESTS_INJECTION_FAILING_SINK_H_
#define TESTS_INJECTION_FAILING_SINK_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "prst/stream.h"

namespace injection {

class FailingSink : public prst::ByteSink {
 public:
  static constexpr size_t kNoLimit = static_cast<size_t>(-1);
  explicit FailingSink(size_t limit = kNoLimit) : limit_(limit) {}

  bool Write(const uint8_t* p, size_t n) override {
    if (failed_) {
      writesAfterFailure_++;
      return false;
    }
    if (limit_ - bytes_.size() < n) {
      bytes_.append(reinterpret_cast<const char*>(p), limit_ - bytes_.size());
      failed_ = true;
      return false;
    }
    bytes_.append(reinterpret_cast<const char*>(p), n);
    return true;
  }

  const std::string& bytes() const { return bytes_; }
  bool failed() const { return failed_; }
  int writesAfterFailure() const { return writesAfterFailure_; }

 private:
  size_t limit_;
  std::string bytes_;
  bool failed_ = false;
  int writesAfterFailure_ = 0;
};

}  // namespace injection

#endif  // TESTS_INJECTION_FAILING_SINK_H_
