// Buffered writing of a generated input file, counting its bytes.
#ifndef BENCH_INPUT_WRITER_H_
#define BENCH_INPUT_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace bench {

class InputWriter {
 public:
  // Writes to fd, which stays open. A failed write ends the process with a
  // message: a generator that cannot write its file has nothing to offer.
  explicit InputWriter(int fd);
  ~InputWriter();
  InputWriter(const InputWriter&) = delete;
  InputWriter& operator=(const InputWriter&) = delete;

  void Put(uint8_t b) {
    if (pos_ == kCapacity) Drain();
    buffer_[pos_++] = b;
  }

  void Write(const void* p, size_t n) {
    const auto* bytes = static_cast<const uint8_t*>(p);
    while (n > 0) {
      if (pos_ == kCapacity) Drain();
      size_t chunk = kCapacity - pos_ < n ? kCapacity - pos_ : n;
      std::memcpy(buffer_.get() + pos_, bytes, chunk);
      pos_ += chunk;
      bytes += chunk;
      n -= chunk;
    }
  }

  void Write(std::string_view s) { Write(s.data(), s.size()); }

  // Bytes written so far, buffered ones included.
  uint64_t size() const { return drained_ + pos_; }

  void Flush() { Drain(); }

 private:
  static constexpr size_t kCapacity = 1 << 20;
  void Drain();

  int fd_;
  std::unique_ptr<uint8_t[]> buffer_;
  size_t pos_ = 0;
  uint64_t drained_ = 0;
};

}  // namespace bench

#endif  // BENCH_INPUT_WRITER_H_
