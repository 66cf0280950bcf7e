// Finding the first of a few stop bytes in a block: the line parsers' data
// runs end at a line end, and everything before it is copied in one go.
#ifndef PRST_BYTE_SCAN_H_
#define PRST_BYTE_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace prst {

// One to four byte values that end a run.
class StopBytes {
 public:
  constexpr StopBytes(std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) {
      if (count_ < 4) bytes_[count_++] = b;
    }
    for (int i = count_; i < 4; i++) bytes_[i] = bytes_[0];  // repeats are harmless
  }

  // The first byte in [p, end) that is a stop byte, or end.
  const uint8_t* Find(const uint8_t* p, const uint8_t* end) const;

 private:
  uint8_t bytes_[4] = {0, 0, 0, 0};
  int count_ = 0;
};

}  // namespace prst

#endif  // PRST_BYTE_SCAN_H_
