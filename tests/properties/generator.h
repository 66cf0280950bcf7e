// Generated inputs for the property tests: a small random number generator
// with a fixed seed, spelled out here so that every machine and library
// makes the same inputs, and byte choosers biased towards the bytes the
// programs treat specially.
#ifndef TESTS_PROPERTIES_GENERATOR_H_
#define TESTS_PROPERTIES_GENERATOR_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace properties {

// splitmix64.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
  bool OneIn(size_t n) { return Below(n) == 0; }
  uint8_t Byte() { return static_cast<uint8_t>(Next()); }

  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  uint64_t state_;
};

// Line ends of every program, record-descriptor pads, control bytes, the
// bytes that choose a spool2rec kind, and the usual text.
inline uint8_t InterestingByte(Random& r) {
  static const uint8_t kSpecial[] = {
      0x00, 0x01, 0x04, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x15, 0x1A, 0x25,
      0x4E, 0xF1, 0xFF, ' ',  '+',  '-',  '0',  '1',  '9',  'v',  'N',
      'A',  'D',  'J',  'R',  'P',  'E',  '#',  '*',  'Z',  'C'};
  return r.OneIn(2) ? r.Pick(kSpecial) : r.Byte();
}

// Mostly short inputs; now and then one long enough for a line to pass the
// 1020-byte limit.
inline std::string RandomInput(Random& r) {
  size_t length = r.OneIn(20) ? 900 + r.Below(2000) : r.Below(120);
  std::string s;
  s.reserve(length);
  // Runs of one byte now and then: NUL runs, blank lines, long lines.
  while (s.size() < length) {
    uint8_t b = InterestingByte(r);
    size_t run = r.OneIn(8) ? 1 + r.Below(r.OneIn(4) ? 1100 : 6) : 1;
    s.append(run, static_cast<char>(b));
  }
  s.resize(length);
  return s;
}

// Buffer sizes around the block edges, and the defaults.
inline size_t RandomInputCapacity(Random& r) {
  static const size_t kSizes[] = {1, 2, 3, 4, 5, 7, 16, 133, 1021, 128 * 1024};
  return r.Pick(kSizes);
}
inline size_t RandomOutputCapacity(Random& r) {
  static const size_t kSizes[] = {0, 1, 2, 3, 7, 1024, 128 * 1024};
  return r.Pick(kSizes);
}

inline void AppendBigEndian16(std::string* s, size_t v) {
  s->push_back(static_cast<char>((v >> 8) & 0xFF));
  s->push_back(static_cast<char>(v & 0xFF));
}

}  // namespace properties

#endif  // TESTS_PROPERTIES_GENERATOR_H_
