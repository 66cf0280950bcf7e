// Messages are on standard error as soon as they are made, not when the run
// ends: a run that a closed pipe kills, or one still waiting for its input,
// has already told what it saw.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "prst/messages.h"
#include "support/bytes.h"
#include "support/process.h"

namespace {

using testing_support::Hex;
using testing_support::PipedProcess;

// What a Burroughs input whose first line is "0022X" reports: the log line,
// then the line that is not printed.
const std::string kNoPrintLog =
    std::string(prst::kMsgBurroughsLog) + "No Print: Lines to Space:  0, Channel:  2\n";

// Long enough that the output overruns the pipe and the program's own
// buffer, so the program is still writing when the reader goes away.
std::string ManyLines(const std::string& prefix, int lines) {
  std::string text;
  for (int i = 0; i < lines; i++) text += prefix + std::string(96, 'A' + i % 26) + "\r\n";
  return text;
}

struct ClosedPipeCase {
  const char* name;
  const char* program;
  std::string input;
  std::string err;
};

void PrintTo(const ClosedPipeCase& c, std::ostream* os) { *os << c.name; }

class MessagesBeforeClosedPipe : public testing::TestWithParam<ClosedPipeCase> {};

// The consumer reads a few bytes and closes the pipe, as `| head -c 10` does.
// The program then dies of SIGPIPE (or fails its write where SIGPIPE is
// ignored); either way the messages it made before are on standard error.
TEST_P(MessagesBeforeClosedPipe, StandOnStandardError) {
  const ClosedPipeCase& c = GetParam();
  PipedProcess::Options options;
  options.program = c.program;
  options.input = c.input;
  options.stdoutPipe = true;
  PipedProcess run(options);
  EXPECT_EQ(run.ReadOutput(10, 10000).size(), 10u);
  run.CloseOutput();
  int status = run.Wait(20000);
  EXPECT_TRUE(status == 128 + SIGPIPE || status == 1) << "status " << status;
  EXPECT_EQ(run.err(), c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, MessagesBeforeClosedPipe,
    testing::Values(
        ClosedPipeCase{"BurroughsNoPrint", "spool2rec",
                       "0022X\r\n" + ManyLines("0100", 20000), kNoPrintLog},
        ClosedPipeCase{"DelimitedOverflow", "delim2rec",
                       std::string(1500, 'x') + "\n" + ManyLines("", 20000),
                       std::string(prst::kMsgBufferExceeded) + prst::kFailureLineText}),
    [](const testing::TestParamInfo<ClosedPipeCase>& info) { return info.param.name; });

// A slow writer: the message for the first line is out while the program
// still waits for the rest of its input.
TEST(MessagesWhileInputPending, BurroughsNoPrintBeforeInputEnds) {
  PipedProcess::Options options;
  options.program = "spool2rec";
  options.stdinPipe = true;
  options.stderrPipe = true;
  PipedProcess run(options);
  // The start of the next line lets the first line's end be read whole.
  ASSERT_TRUE(run.WriteInput("0022X\r\n0000A"));
  EXPECT_EQ(run.ReadError(10000, kNoPrintLog), kNoPrintLog);

  ASSERT_TRUE(run.WriteInput("\r\n"));
  run.CloseInput();
  EXPECT_EQ(run.Wait(20000), 0);
  EXPECT_EQ(run.ReadError(5000), kNoPrintLog);  // nothing more at the end
  EXPECT_EQ(Hex(run.out()), "00 02 01 41");
}

}  // namespace
