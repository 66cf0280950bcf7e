// Runs every case of tests/cases/*.cases against the real program binary:
// standard input bytes in; standard output bytes, standard error text and
// exit status out.
#include <gtest/gtest.h>

#include <cctype>

#include "support/bytes.h"
#include "support/cases.h"

namespace {

using testing_support::Case;

class ProcessCase : public testing::TestWithParam<Case> {};

TEST_P(ProcessCase, Run) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.file + ":" + std::to_string(c.line) + ": " + c.name);
  testing_support::ProcessResult r = testing_support::RunProcess(c.spec);
  EXPECT_EQ(testing_support::Hex(r.out), testing_support::Hex(c.out)) << "standard output";
  EXPECT_EQ(r.err, c.err) << "standard error";
  EXPECT_EQ(r.status, c.exit) << "exit status";
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  std::string name = c.file.substr(0, c.file.find('.')) + "_L" + std::to_string(c.line) + "_";
  for (char ch : c.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessCase,
                         testing::ValuesIn(testing_support::LoadCases(PRST_CASES_DIR)),
                         CaseName);

}  // namespace
