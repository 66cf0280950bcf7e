// Finding the first of a few stop bytes in a block: the line parsers' data
// runs end at a line end, and everything before it is copied in one go.
#ifndef PRST_BYTE_SCAN_H_
#define PRST_BYTE_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  const uint8_t* Find(const uint8_t* p, const uint8_t* end) const {
#if defined(__SSE2__)
    const __m128i s0 = _mm_set1_epi8(static_cast<char>(bytes_[0]));
    const __m128i s1 = _mm_set1_epi8(static_cast<char>(bytes_[1]));
    const __m128i s2 = _mm_set1_epi8(static_cast<char>(bytes_[2]));
    const __m128i s3 = _mm_set1_epi8(static_cast<char>(bytes_[3]));
    while (end - p >= 16) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      __m128i hit = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(v, s0), _mm_cmpeq_epi8(v, s1)),
          _mm_or_si128(_mm_cmpeq_epi8(v, s2), _mm_cmpeq_epi8(v, s3)));
      int mask = _mm_movemask_epi8(hit);
      if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
      p += 16;
    }
#endif
    for (; p < end; p++) {
      uint8_t b = *p;
      if (b == bytes_[0] || b == bytes_[1] || b == bytes_[2] || b == bytes_[3]) return p;
    }
    return end;
  }

 private:
  uint8_t bytes_[4] = {0, 0, 0, 0};
  int count_ = 0;
};

}  // namespace prst

#endif  // PRST_BYTE_SCAN_H_
