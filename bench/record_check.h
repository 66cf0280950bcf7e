// Walks an output record stream (2-byte big-endian length, then that many
// bytes) as it comes through a pipe: counts the records and tells whether
// the stream ends exactly at the end of a record.
#ifndef BENCH_RECORD_CHECK_H_
#define BENCH_RECORD_CHECK_H_

#include <cstddef>
#include <cstdint>

namespace bench {

class RecordCheck {
 public:
  void Feed(const uint8_t* p, size_t n);

  uint64_t records() const { return records_; }
  uint64_t bytes() const { return bytes_; }
  bool complete() const { return headerBytes_ == 0 && left_ == 0; }

 private:
  uint64_t records_ = 0;
  uint64_t bytes_ = 0;
  int headerBytes_ = 0;  // length bytes of the next record seen so far
  unsigned high_ = 0;
  uint64_t left_ = 0;  // bytes of the current record still to come
};

}  // namespace bench

#endif  // BENCH_RECORD_CHECK_H_
