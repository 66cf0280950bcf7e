// The table that bench_run prints: one row per input kind.
#ifndef BENCH_TABLE_H_
#define BENCH_TABLE_H_

#include <string>
#include <vector>

#include "inputs.h"

namespace bench {

// Inputs of this size show that memory does not grow with the input.
constexpr unsigned kSmallMiB = 16;

struct Row {
  const InputKind* kind = nullptr;
  std::string problem;  // empty: converted as expected
  bool skipped = false;
  double mib = 0;
  double seconds = 0;
  double trSeconds = 0;
  long rssSmallKiB = 0;
  long rssFullKiB = 0;
};

// Prints the table in Markdown, with a line on the machine above it and the
// targets below it.
void PrintTable(const std::vector<Row>& rows, unsigned sizeMiB, unsigned runs);

}  // namespace bench

#endif  // BENCH_TABLE_H_
