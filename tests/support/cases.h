// Table-driven runs of the real programs.
//
// A .cases file names its program and lists cases:
//
//   program: spool2rec
//
//   case: plain text line ended by CR LF
//   in: 41 42 43 0D 0A
//   out: 00 04 09 41 42 43
//   err: ""
//   exit: 0
//
// in/out are in the notation of bytes.h; err is that notation too (quoted
// strings). A line that starts with blanks continues the field above it.
// Optional fields: args (words), stdin: directory, stdout: a path such as
// /dev/full. Omitted in/out/err are empty and exit is 0.
#ifndef TESTS_SUPPORT_CASES_H_
#define TESTS_SUPPORT_CASES_H_

#include <ostream>
#include <string>
#include <vector>

#include "support/process.h"

namespace testing_support {

struct Case {
  std::string file;
  int line;
  std::string name;
  ProcessSpec spec;
  std::string out;
  std::string err;
  int exit = 0;
};

// Prints a case by its place, for test names and failure messages.
void PrintTo(const Case& c, std::ostream* os);

// Every case of every .cases file in the directory, in file and line order.
std::vector<Case> LoadCases(const std::string& directory);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_CASES_H_
