/*
 * Prints benchmark results as a Markdown table: a line naming the input size, the smaller
 * memory-test size, the run count, the CPU model and the online CPU count, then one row per input
 * kind, then a line with the targets. A row with a problem shows only that text, prefixed by
 * "FAILED: " unless the row was skipped. Any other row gets its throughput, its ratio to tr, both
 * peak-RSS figures and the targets it missed.
 */
#include "table.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace bench {
namespace {

// Targets: time against tr, peak memory, the same at both sizes.
constexpr double kTargetRatio = 1.25;
constexpr long kTargetRssKiB = 4 * 1024;
constexpr long kRssSlackKiB = 128;

// Below 1024 KiB this prints whole KiB, otherwise MiB with one decimal: 900 gives "900 KiB" and
// 1536 gives "1.5 MiB".
std::string Memory(long kib) {
  char text[32];
  if (kib < 1024) {
    std::snprintf(text, sizeof text, "%ld KiB", kib);
  } else {
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(kib) / 1024.0);
  }
  return text;
}

// Returns the text after the colon and following blank of the first line that starts with "model
// name". It returns "unknown CPU" when the file can't be read or has no such line.
std::string CpuName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown CPU";
}

}  // namespace

void PrintTable(const std::vector<Row>& rows, unsigned sizeMiB, unsigned runs) {
  std::printf("Inputs of %u MiB (memory also at %u MiB), best of %u runs, %s, %ld CPUs.\n\n",
              sizeMiB, std::min(kSmallMiB, sizeMiB), runs,
              CpuName().c_str(), ::sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("| input kind | program | MiB/s | tr MiB/s | time / tr | peak RSS %u MiB"
              " | peak RSS %u MiB | target |\n",
              std::min(kSmallMiB, sizeMiB), sizeMiB);
  std::printf("|---|---|---:|---:|---:|---:|---:|---|\n");
  for (const Row& row : rows) {
    if (!row.problem.empty()) {
      std::printf("| %s | %s | | | | | | %s%s |\n", row.kind->name, row.kind->program,
                  row.skipped ? "" : "FAILED: ", row.problem.c_str());
      continue;
    }
    double ratio = row.seconds / row.trSeconds;
    std::string missed;
    if (ratio > kTargetRatio) missed += " time";
    if (std::max(row.rssSmallKiB, row.rssFullKiB) > kTargetRssKiB) missed += " memory";
    // Growth counts only beyond 128 KiB of slack: with 3000 KiB at the small size, 3129 KiB at the
    // full size misses and 3128 KiB meets.
    if (row.rssFullKiB > row.rssSmallKiB + kRssSlackKiB) missed += " memory-grows";
    std::printf("| %s | %s | %.0f | %.0f | %.2f | %s | %s | %s |\n", row.kind->name,
                row.kind->program, row.mib / row.seconds, row.mib / row.trSeconds, ratio,
                Memory(row.rssSmallKiB).c_str(), Memory(row.rssFullKiB).c_str(),
                missed.empty() ? "met" : ("missed:" + missed).c_str());
  }
  std::printf("\nTarget: time / tr at most %.2f, peak RSS at most %s and the same at "
              "both sizes.\n", kTargetRatio, Memory(kTargetRssKiB).c_str());
}

}  // namespace bench
