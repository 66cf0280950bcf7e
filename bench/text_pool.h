// Pools of report-like bytes that the generators cut their lines from, so a
// line costs one copy instead of one random number per byte.
#ifndef BENCH_TEXT_POOL_H_
#define BENCH_TEXT_POOL_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "random.h"

namespace bench {

class TextPool {
 public:
  // The longest slice a pool hands out.
  static constexpr size_t kMaxSlice = 64 * 1024;

  // n bytes from a random place of the pool; n <= kMaxSlice.
  std::string_view Slice(Random& random, size_t n) const {
    size_t start = random.Below(static_cast<uint32_t>(bytes_.size() - n + 1));
    return std::string_view(bytes_).substr(start, n);
  }

  // Words, amounts, dates and column gaps of a bank statement, in ASCII:
  // letters, digits, blanks and . , - / : ( ) only. No control byte, no
  // '#' and no '*', so no slice is a Burroughs control line by accident.
  static const TextPool& Ascii();
  // The same text in EBCDIC (code page 037): every byte 0x40 or above.
  static const TextPool& Ebcdic();
  // Record data as files of descriptor records hold it: EBCDIC text mixed
  // with binary and packed-decimal fields, any byte value.
  static const TextPool& Binary();

 private:
  explicit TextPool(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

}  // namespace bench

#endif  // BENCH_TEXT_POOL_H_
