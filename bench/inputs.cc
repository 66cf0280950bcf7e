/*
 * Lists the input kinds, each with its name, converting program, description and generator, finds
 * one by name, and draws the line lengths the generators share.
 */
#include "inputs.h"

#include <algorithm>
#include <array>

namespace bench {
namespace {

constexpr std::array<InputKind, 9> kKinds = {{
    {"plain", "spool2rec", "plain text, CR LF / LF / FF / CR line ends",
     GeneratePlainText},
    {"ansi", "spool2rec", "ANSI carriage control, a few DJDE lines",
     GenerateAnsi},
    {"burroughs", "spool2rec", "Burroughs 4-digit carriage control",
     GenerateBurroughs},
    {"fixed133", "spool2rec", "fixed 133-byte records", GenerateFixed133},
    {"barr1", "spool2rec", "BARR spool, 1-byte fields", GenerateBarrSpool1},
    {"barr2", "spool2rec", "BARR spool, 2-byte fields", GenerateBarrSpool2},
    {"delim", "delim2rec", "records ended by NUL 0x15 (some CR LF, LF)",
     GenerateDelimited},
    {"rdw", "rdw2rec", "descriptor records, 4 bytes to 32 KiB",
     GenerateDescriptorRecords},
    {"text", "text2rec", "EBCDIC text, 0x15/0x25 line ends, meta records",
     GenerateEbcdicText},
}};

}  // namespace

std::span<const InputKind> InputKinds() { return kKinds; }

const InputKind* FindInputKind(std::string_view name) {
  for (const InputKind& kind : kKinds) {
    // Compares names by content; an unknown name gives nullptr.
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

size_t LineLength(Random& random, size_t minimum, size_t maximum) {
  // Draws from 100 buckets: 3% empty, 7% 1 to 39, 80% 40 to 132, 8% 133 to 400, 2% 401 to 1000.
  uint32_t pick = random.Below(100);
  size_t n;
  if (pick < 3) {
    n = 0;
  } else if (pick < 10) {
    n = random.Between(1, 39);
  } else if (pick < 90) {
    n = random.Between(40, 132);
  } else if (pick < 98) {
    n = random.Between(133, 400);
  } else {
    n = random.Between(401, 1000);
  }
  // Clamping moves picks outside the range onto its ends, so with minimum 1 an empty pick becomes
  // a 1-byte line.
  return std::clamp(n, minimum, maximum);
}

}  // namespace bench
