// Record-oriented inputs of spool2rec: fixed 133-byte records and BARR spool
// files with 1- and 2-byte length and trailer fields.
#include <algorithm>

#include "inputs.h"
#include "text_pool.h"

namespace bench {
namespace {

constexpr size_t kFixedData = 132;

// Control byte of a mainframe print record, in EBCDIC: blank (space 1),
// '0' (space 2), '-' (space 3), '+' (no space), '1' (new page), '2'-'9'.
uint8_t RecordControl(Random& random) {
  uint32_t pick = random.Below(1000);
  if (pick < 700) return 0x40;
  if (pick < 800) return 0xF0;
  if (pick < 830) return 0x60;
  if (pick < 880) return 0x4E;
  if (pick < 980) return 0xF1;
  return static_cast<uint8_t>(0xF2 + random.Below(8));
}

Expected GenerateBarrSpool(InputWriter& out, uint64_t targetBytes,
                           uint64_t seed, bool wideFields) {
  Random random(seed);
  const TextPool& pool = TextPool::Ebcdic();
  Expected expected;
  out.Write("v\0\0", 3);
  out.Put(wideFields ? 0xFF : 0x01);
  while (out.size() < targetBytes) {
    size_t dataBytes = LineLength(random, 0, 254);
    auto length = static_cast<uint8_t>(dataBytes + 1);
    out.Put(length);
    if (wideFields) out.Put(0x00);
    out.Put(RecordControl(random));
    out.Write(pool.Slice(random, dataBytes));
    out.Put(length);  // the trailer repeats the length
    if (wideFields) out.Put(0x00);
    expected.records++;
  }
  return expected;
}

}  // namespace

Expected GenerateFixed133(InputWriter& out, uint64_t targetBytes) {
  Random random(104);
  const TextPool& pool = TextPool::Ebcdic();
  Expected expected;
  uint8_t blanks[kFixedData];
  std::fill(blanks, blanks + kFixedData, 0x40);
  uint8_t control = 0x4E;  // 'N' first: that is how the kind is recognised
  while (out.size() < targetBytes) {
    out.Put(control);
    size_t n = LineLength(random, 0, kFixedData);
    out.Write(pool.Slice(random, n));
    out.Write(blanks, kFixedData - n);
    expected.records++;
    control = RecordControl(random);
  }
  return expected;
}

Expected GenerateBarrSpool1(InputWriter& out, uint64_t targetBytes) {
  return GenerateBarrSpool(out, targetBytes, 105, false);
}

Expected GenerateBarrSpool2(InputWriter& out, uint64_t targetBytes) {
  return GenerateBarrSpool(out, targetBytes, 106, true);
}

}  // namespace bench
