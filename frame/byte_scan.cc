/*
 * Finds the first byte in [p, end) that equals any of four stop bytes, and returns end when none
 * does. On x86-64 a one-time CPU check picks an AVX2 or an SSE2 scanner. Each vector loop takes
 * whole blocks and passes the shorter tail to the next narrower scanner, down to a byte loop.
 * Other targets use only the byte loop. Repeated stop bytes do no harm, since every test is an
 * equality.
 */
#include "prst/byte_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace prst {

namespace {

const uint8_t* FindBytewise(const uint8_t* p, const uint8_t* end, const uint8_t* s) {
  for (; p < end; p++) {
    uint8_t b = *p;
    if (b == s[0] || b == s[1] || b == s[2] || b == s[3]) return p;
  }
  return end;
}

#if defined(__x86_64__)

// SSE2 is part of every x86-64: 16 bytes a step.
const uint8_t* FindSse2(const uint8_t* p, const uint8_t* end, const uint8_t* s) {
  const __m128i s0 = _mm_set1_epi8(static_cast<char>(s[0]));
  const __m128i s1 = _mm_set1_epi8(static_cast<char>(s[1]));
  const __m128i s2 = _mm_set1_epi8(static_cast<char>(s[2]));
  const __m128i s3 = _mm_set1_epi8(static_cast<char>(s[3]));
  while (end - p >= 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Each compare sets a lane to all ones where the byte equals that stop byte, and ORing the
    // four gives one hit mask. Movemask turns lane i into bit i, so a ctz of 0b1000 means p + 3.
    __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, s0), _mm_cmpeq_epi8(v, s1)),
                               _mm_or_si128(_mm_cmpeq_epi8(v, s2), _mm_cmpeq_epi8(v, s3)));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return p + __builtin_ctz(mask);
    p += 16;
  }
  return FindBytewise(p, end, s);
}

// Where the processor has AVX2: 32 bytes a step. When every stop byte is a
// control character below 0x0E (the line ends), one unsigned compare finds
// the candidates, and the rare other control character among them (a TAB,
// say) is passed over after an exact look.
__attribute__((target("avx2")))
const uint8_t* FindAvx2(const uint8_t* p, const uint8_t* end, const uint8_t* s) {
  const __m256i s0 = _mm256_set1_epi8(static_cast<char>(s[0]));
  const __m256i s1 = _mm256_set1_epi8(static_cast<char>(s[1]));
  const __m256i s2 = _mm256_set1_epi8(static_cast<char>(s[2]));
  const __m256i s3 = _mm256_set1_epi8(static_cast<char>(s[3]));
  // top is the largest stop byte. For stops NUL, LF, FF and CR it is 0x0D, and min(v, top) == v
  // holds exactly for bytes at or below 0x0D, which takes one compare instead of four. A TAB
  // passes too and is dropped by the exact check below.
  uint8_t top = s[0];
  for (int i = 1; i < 4; i++) top = s[i] > top ? s[i] : top;
  if (top < 0x0E) {
    const __m256i limit = _mm256_set1_epi8(static_cast<char>(top));
    while (end - p >= 64) {
      __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
      // The second block's 32 bits are shifted up by 32, so bit i of the 64-bit mask still stands
      // for p + i.
      uint64_t mask =
          static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(v0, limit), v0))) |
          static_cast<uint64_t>(static_cast<uint32_t>(
              _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(v1, limit), v1)))) << 32;
      while (mask != 0) {
        const uint8_t* q = p + __builtin_ctzll(mask);
        uint8_t b = *q;
        if (b == s[0] || b == s[1] || b == s[2] || b == s[3]) return q;
        // Clears the lowest set bit to move on to the next candidate.
        mask &= mask - 1;
      }
      p += 64;
    }
    while (end - p >= 32) {
      __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      __m256i low = _mm256_cmpeq_epi8(_mm256_min_epu8(v, limit), v);
      unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(low));
      while (mask != 0) {
        const uint8_t* q = p + __builtin_ctz(mask);
        uint8_t b = *q;
        if (b == s[0] || b == s[1] || b == s[2] || b == s[3]) return q;
        mask &= mask - 1;
      }
      p += 32;
    }
    return FindSse2(p, end, s);
  }
  while (end - p >= 32) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    __m256i hit =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, s0), _mm256_cmpeq_epi8(v, s1)),
                        _mm256_or_si256(_mm256_cmpeq_epi8(v, s2), _mm256_cmpeq_epi8(v, s3)));
    unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hit));
    if (mask != 0) return p + __builtin_ctz(mask);
    p += 32;
  }
  return FindSse2(p, end, s);
}

// Computed once at static initialisation. __builtin_cpu_init runs first because cpu_supports may
// be called before the runtime has filled in the CPU data.
const bool kHasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

#endif

}  // namespace

const uint8_t* StopBytes::Find(const uint8_t* p, const uint8_t* end) const {
#if defined(__x86_64__)
  return kHasAvx2 ? FindAvx2(p, end, bytes_) : FindSse2(p, end, bytes_);
#else
  return FindBytewise(p, end, bytes_);
#endif
}

}  // namespace prst
