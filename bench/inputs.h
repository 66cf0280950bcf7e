// The input kinds of the benchmark: one deterministic generator for each kind
// of print stream that the four programs read.
#ifndef BENCH_INPUTS_H_
#define BENCH_INPUTS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "input_writer.h"
#include "random.h"

namespace bench {

// What the program must make of a generated file: this many output records,
// and this many lines on standard error (only the Burroughs log has any).
struct Expected {
  uint64_t records = 0;
  uint64_t messageLines = 0;
};

// Writes one input of at least targetBytes bytes, ending at a record or line
// boundary, and says what converting it gives.
using Generator = Expected (*)(InputWriter& out, uint64_t targetBytes);

struct InputKind {
  const char* name;
  const char* program;
  const char* description;
  Generator generate;
};

std::span<const InputKind> InputKinds();
const InputKind* FindInputKind(std::string_view name);

// Lines as print files hold them: mostly 40 to 132 bytes, some short or
// empty (when minimum is 0), some long; never more than maximum.
size_t LineLength(Random& random, size_t minimum, size_t maximum);

// spool2rec
Expected GeneratePlainText(InputWriter& out, uint64_t targetBytes);
Expected GenerateAnsi(InputWriter& out, uint64_t targetBytes);
Expected GenerateBurroughs(InputWriter& out, uint64_t targetBytes);
Expected GenerateFixed133(InputWriter& out, uint64_t targetBytes);
Expected GenerateBarrSpool1(InputWriter& out, uint64_t targetBytes);
Expected GenerateBarrSpool2(InputWriter& out, uint64_t targetBytes);
// delim2rec, rdw2rec, text2rec
Expected GenerateDelimited(InputWriter& out, uint64_t targetBytes);
Expected GenerateDescriptorRecords(InputWriter& out, uint64_t targetBytes);
Expected GenerateEbcdicText(InputWriter& out, uint64_t targetBytes);

}  // namespace bench

#endif  // BENCH_INPUTS_H_
