// A small, fast pseudo-random generator: the same seed gives the same input
// files on every machine and every run.
#ifndef BENCH_RANDOM_H_
#define BENCH_RANDOM_H_

#include <cstdint>

namespace bench {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // splitmix64
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // 0 .. n-1
  uint32_t Below(uint32_t n) {
    return static_cast<uint32_t>(((Next() >> 32) * n) >> 32);
  }

  // lo .. hi, both included
  uint32_t Between(uint32_t lo, uint32_t hi) { return lo + Below(hi - lo + 1); }

  // true in about perMille cases out of 1000
  bool Chance(uint32_t perMille) { return Below(1000) < perMille; }

 private:
  uint64_t state_;
};

}  // namespace bench

#endif  // BENCH_RANDOM_H_
