// Buffered byte streams behind FilterContext::input and ::output.
//
// The filters read and write one byte at a time, as their algorithms are
// written, so the per-byte calls below are inline and touch only a buffer;
// the sources and sinks are reached once per block.
#ifndef PRST_STREAM_H_
#define PRST_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "prst/byte_scan.h"

namespace prst {

class OutStream;

// ---------------------------------------------------------------- input

// Where input bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to n bytes into buf. Returns the number read (> 0), 0 at end of
  // input, or -1 on a read error, with the error number in *err.
  virtual long Read(uint8_t* buf, size_t n, int* err) = 0;
};

// A file descriptor, read in large blocks; EINTR is retried.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  long Read(uint8_t* buf, size_t n, int* err) override;

 private:
  int fd_;
};

// Bytes held in memory, for tests. When failAt is set, the read that would
// pass that offset yields what lies before it and the next read fails.
class MemorySource : public ByteSource {
 public:
  static constexpr size_t kNever = static_cast<size_t>(-1);
  explicit MemorySource(std::string_view data, size_t failAt = kNever,
                        size_t maxChunk = kNever)
      : data_(data), failAt_(failAt), maxChunk_(maxChunk) {}
  long Read(uint8_t* buf, size_t n, int* err) override;

 private:
  std::string_view data_;
  size_t pos_ = 0;
  size_t failAt_;
  size_t maxChunk_;
};

// The input stream: Get() is getc, Unget() is ungetc.
//
// End of input is sticky: once a read has yielded -1 every later read yields
// -1 again, except for bytes given back after it. A read error reads as end of
// input and is remembered (error()). Bytes given back are read again before
// any further input, the one given back last first; at least kMaxPushBack
// bytes can be given back in a row.
class InStream {
 public:
  static constexpr size_t kMaxPushBack = 16;
  static constexpr size_t kDefaultCapacity = 128 * 1024;

  explicit InStream(ByteSource* source, size_t capacity = kDefaultCapacity);
  InStream(const InStream&) = delete;
  InStream& operator=(const InStream&) = delete;

  // The next byte, 0..255, or -1 at end of input.
  int Get() {
    if (pos_ < end_) return *pos_++;
    return Refill();
  }

  // Gives c back, so that it is the next byte read. -1 gives back nothing.
  void Unget(int c);

  // Block reads for the hot loops. Each reads exactly what the same number
  // of Get() calls would, bytes given back included, and ends in the same
  // state; only the copying is done a block at a time.

  // Copies bytes to dst until the next byte is one of stops (not consumed),
  // max bytes are copied, or the input ends. Returns the number copied.
  size_t ReadRun(const StopBytes& stops, uint8_t* dst, size_t max) {
    // Mostly the run ends inside the block at hand.
    size_t n = static_cast<size_t>(end_ - pos_);
    if (n > max) n = max;
    const uint8_t* limit = pos_ + n;
    const uint8_t* stop = stops.Find(pos_, limit);
    n = static_cast<size_t>(stop - pos_);
    std::memcpy(dst, pos_, n);
    pos_ += n;
    if (stop != limit || n == max) return n;
    return n + ReadRunSlow(stops, dst + n, max - n);
  }

  // Copies up to n bytes to dst; fewer only at end of input.
  size_t Read(uint8_t* dst, size_t n);

  // Copies up to n bytes straight to out, through its tested Write(); fewer
  // only at end of input. A failed write throws WriteFailure.
  size_t CopyTo(OutStream* out, size_t n);

  // A read has yielded end of input (also after a read error).
  bool eof() const { return eof_; }
  // A read has failed; errorNumber() tells why.
  bool error() const { return error_; }
  int errorNumber() const { return errorNumber_; }

 private:
  int Refill();
  bool Fill();  // reads the next block when the buffer is empty; false at end
  size_t ReadRunSlow(const StopBytes& stops, uint8_t* dst, size_t max);
  // The loop of Read() and CopyTo(): take(p, chunk, done) gets each piece.
  template <typename Take>
  size_t Transfer(size_t n, Take take);

  ByteSource* source_;
  std::unique_ptr<uint8_t[]> storage_;
  size_t capacity_;
  uint8_t* data_;  // storage_ + kMaxPushBack: where each block is read to
  uint8_t* pos_;
  uint8_t* end_;
  bool eof_ = false;
  bool error_ = false;
  int errorNumber_ = 0;
};

// --------------------------------------------------------------- output

// Where output bytes go. Write() takes all n bytes or reports failure.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(const uint8_t* p, size_t n) = 0;
};

// A file descriptor; partial writes are completed and EINTR is retried.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  bool Write(const uint8_t* p, size_t n) override;

 private:
  int fd_;
};

// Collects the bytes in memory, for tests. With a limit, the write that would
// pass it stores the bytes up to the limit and fails, as a full disk does.
class MemorySink : public ByteSink {
 public:
  static constexpr size_t kNoLimit = static_cast<size_t>(-1);
  explicit MemorySink(size_t limit = kNoLimit) : limit_(limit) {}
  bool Write(const uint8_t* p, size_t n) override;
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  size_t limit_;
};

// The output stream: Put() is a tested putc, Write() a tested fwrite.
//
// Bytes collect in the buffer and go to the sink a block at a time. A failed
// sink write throws WriteFailure at once, from inside the Put() or Write()
// that caused it; after that the stream writes nothing more. A capacity of 0
// hands every Put() and Write() straight to the sink.
class OutStream {
 public:
  static constexpr size_t kDefaultCapacity = 128 * 1024;

  explicit OutStream(ByteSink* sink, size_t capacity = kDefaultCapacity);
  OutStream(const OutStream&) = delete;
  OutStream& operator=(const OutStream&) = delete;

  void Put(uint8_t b) {
    if (pos_ < end_) {
      *pos_++ = b;
      return;
    }
    PutSlow(b);
  }

  void Write(const void* p, size_t n) {
    if (static_cast<size_t>(end_ - pos_) >= n) {
      std::memcpy(pos_, p, n);
      pos_ += n;
      return;
    }
    WriteSlow(p, n);
  }

  // Hands the buffered bytes to the sink. Returns false when that fails or an
  // earlier write has failed; never throws (the end of a run uses it).
  bool Flush();

  bool failed() const { return failed_; }

 private:
  void PutSlow(uint8_t b);
  void WriteSlow(const void* p, size_t n);
  [[noreturn]] void Fail();

  ByteSink* sink_;
  std::unique_ptr<uint8_t[]> storage_;
  uint8_t* begin_;
  uint8_t* pos_;
  uint8_t* end_;
  bool failed_ = false;
};

}  // namespace prst

#endif  // PRST_STREAM_H_
