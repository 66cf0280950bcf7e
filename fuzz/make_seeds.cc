// Writes the seed inputs of the fuzz targets: the standard input of every
// case in the test tables, one file each under <out>/<program>/, behind the
// default settings header; and a few inputs of the spool2rec kinds that the
// tables run only through other tests.
//
//   make_seeds CASES_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"
#include "support/bytes.h"
#include "support/cases.h"

namespace {

namespace fs = std::filesystem;

void WriteSeed(const fs::path& dir, const std::string& name, const std::string& input) {
  fs::create_directories(dir);
  std::ofstream f(dir / name, std::ios::binary);
  // Default buffer sizes, an output that never fails.
  f << std::string("\x00\x00\xFF\xFF", prst_fuzz::kHeaderSize) << input;
}

struct Extra {
  const char* name;
  const char* bytes;
};

const Extra kSpoolExtras[] = {
    {"barr-narrow", "\"v\" 00 00 00 | 03 4E 41 42 00 | 02 F1 43 00 | 00 00 | 01 40 00"},
    {"barr-wide", "\"v\" 00 00 FF | 03 00 4E 41 42 00 00 | 02 07 F1 43 00 00"},
    {"barr-cut", "\"v\" 00 00 00 | 02 4E 41 00 | 05 40 41"},
    {"fixed133", "\"N\" 41*132 | F1 42*132 | 40 43*132 | 09 44"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds CASES_DIR OUT_DIR\n");
    return 2;
  }
  fs::path out = argv[2];
  int n = 0;
  for (const testing_support::Case& c : testing_support::LoadCases(argv[1])) {
    if (c.spec.stdinIsDirectory) continue;
    std::string name = fs::path(c.file).stem().string() + "-" + std::to_string(c.line);
    WriteSeed(out / c.spec.program, name, c.spec.input);
    n++;
  }
  for (const Extra& e : kSpoolExtras) {
    WriteSeed(out / "spool2rec", e.name, testing_support::Bytes(e.bytes));
    n++;
  }
  std::printf("%d seeds in %s\n", n, argv[2]);
  return 0;
}
