/*
 * Buffered byte input and output over replaceable sources and sinks: file descriptors, or memory
 * with a chunk limit, an injected read error or a size limit. InStream keeps kMaxPushBack bytes of
 * headroom before each block, so Unget can step back past the block start. End of data and a read
 * error both end input, and the error is kept for the caller. Once a write fails, OutStream stays
 * failed: its slow paths throw WriteFailure and Flush returns false.
 */
#include "prst/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <unistd.h>

#include "prst/context.h"

namespace prst {

long FdSource::Read(uint8_t* buf, size_t n, int* err) {
  for (;;) {
    ssize_t r = ::read(fd_, buf, n);
    if (r >= 0) return static_cast<long>(r);
    if (errno == EINTR) continue;
    *err = errno;
    return -1;
  }
}

// Delivers the bytes before failAt_ in chunks of at most maxChunk_, then fails exactly there. With
// 100 bytes, failAt_ at 40 and chunks of 16, reads return 16, 16 and 8, then EIO.
long MemorySource::Read(uint8_t* buf, size_t n, int* err) {
  if (pos_ == failAt_) {
    *err = EIO;
    return -1;
  }
  size_t left = data_.size() - pos_;
  if (failAt_ != kNever && failAt_ - pos_ < left) left = failAt_ - pos_;
  if (n > left) n = left;
  if (n > maxChunk_) n = maxChunk_;
  std::memcpy(buf, data_.data() + pos_, n);
  pos_ += n;
  return static_cast<long>(n);
}

InStream::InStream(ByteSource* source, size_t capacity)
    : source_(source),
      storage_(new uint8_t[kMaxPushBack + (capacity ? capacity : 1)]),
      capacity_(capacity ? capacity : 1),
      data_(storage_.get() + kMaxPushBack),
      pos_(data_),
      end_(data_) {}

// A zero read and an error both set eof_, so later calls return false without reading the source
// again. Only an error sets error_.
bool InStream::Fill() {
  if (eof_) return false;
  int err = 0;
  long n = source_->Read(data_, capacity_, &err);
  if (n <= 0) {
    if (n < 0) {
      error_ = true;
      errorNumber_ = err;
    }
    eof_ = true;
    pos_ = end_ = data_;
    return false;
  }
  pos_ = data_;
  end_ = data_ + n;
  return true;
}

int InStream::Refill() { return Fill() ? *pos_++ : -1; }

// The search limit is the nearer of the block end and the bytes still wanted, so Find never looks
// past what may be copied. The stop byte itself is left unread.
size_t InStream::ReadRunSlow(const StopBytes& stops, uint8_t* dst, size_t max) {
  size_t done = 0;
  while (done < max) {
    if (pos_ == end_ && !Fill()) break;
    size_t want = max - done;
    const uint8_t* limit = static_cast<size_t>(end_ - pos_) < want ? end_ : pos_ + want;
    const uint8_t* stop = stops.Find(pos_, limit);
    size_t n = static_cast<size_t>(stop - pos_);
    std::memcpy(dst + done, pos_, n);
    pos_ += n;
    done += n;
    if (stop != limit) break;  // a stop byte is next
  }
  return done;
}

template <typename Take>
size_t InStream::Transfer(size_t n, Take take) {
  size_t done = 0;
  while (done < n) {
    if (pos_ == end_ && !Fill()) break;
    size_t chunk = std::min(static_cast<size_t>(end_ - pos_), n - done);
    take(pos_, chunk, done);
    pos_ += chunk;
    done += chunk;
  }
  return done;
}

size_t InStream::Read(uint8_t* dst, size_t n) {
  return Transfer(n, [dst](const uint8_t* p, size_t chunk, size_t done) {
    std::memcpy(dst + done, p, chunk);
  });
}

size_t InStream::CopyTo(OutStream* out, size_t n) {
  return Transfer(n, [out](const uint8_t* p, size_t chunk, size_t) { out->Write(p, chunk); });
}

// End of input (-1) is ignored, so any Get result can be handed back.
void InStream::Unget(int c) {
  if (c < 0) return;
  // The headroom in front of each block holds kMaxPushBack bytes; callers
  // never give back more than that in a row.
  if (pos_ == storage_.get()) std::abort();
  *--pos_ = static_cast<uint8_t>(c);
}

bool FdSink::Write(const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t r = ::write(fd_, p, n);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool MemorySink::Write(const uint8_t* p, size_t n) {
  if (limit_ != kNoLimit && limit_ - bytes_.size() < n) {
    bytes_.append(reinterpret_cast<const char*>(p), limit_ - bytes_.size());
    return false;
  }
  bytes_.append(reinterpret_cast<const char*>(p), n);
  return true;
}

OutStream::OutStream(ByteSink* sink, size_t capacity)
    : sink_(sink),
      storage_(new uint8_t[capacity ? capacity : 1]),
      begin_(storage_.get()),
      pos_(begin_),
      end_(begin_ + capacity) {}

void OutStream::Fail() {
  failed_ = true;
  pos_ = end_ = begin_;  // nothing more is buffered or written
  throw WriteFailure{};
}

void OutStream::PutSlow(uint8_t b) { WriteSlow(&b, 1); }

// Flushing first keeps the bytes in order. The data is then buffered if it fits and written
// straight through if not. With capacity 0, end_ equals begin_, so every byte goes directly to the
// sink.
void OutStream::WriteSlow(const void* p, size_t n) {
  if (!Flush()) Fail();
  if (n <= static_cast<size_t>(end_ - pos_)) {
    std::memcpy(pos_, p, n);
    pos_ += n;
    return;
  }
  if (!sink_->Write(static_cast<const uint8_t*>(p), n)) Fail();
}

bool OutStream::Flush() {
  if (failed_) return false;
  size_t n = static_cast<size_t>(pos_ - begin_);
  pos_ = begin_;
  if (n > 0 && !sink_->Write(begin_, n)) {
    failed_ = true;
    end_ = begin_;
    return false;
  }
  return true;
}

}  // namespace prst
