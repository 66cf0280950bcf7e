// A failed output write, at every byte offset, for every program and input
// kind: the run ends with status 1 at once, writes nothing more, adds no
// message and no failure line, and what was written is a prefix of the
// full output. In memory (a sink that fails after N bytes, the output
// unbuffered and with a small buffer), and as a real process writing to
// /dev/full or to a file that may not grow past N bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delim2rec.h"
#include "injection/failing_sink.h"
#include "prst/messages.h"
#include "rdw2rec.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"
#include "support/process.h"
#include "text2rec.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;

struct Program {
  const char* name;
  prst::DriverFn prstMain;
  const char* failureLine;
  bool goesOnAfterFailure;  // delim2rec: a rejected record ends nothing
};

const Program kSpool2rec{"spool2rec", spool2rec::PrstMain, prst::kFailureLineSpool, false};
const Program kDelim2rec{"delim2rec", delim2rec::PrstMain, prst::kFailureLineText, true};
const Program kRdw2rec{"rdw2rec", rdw2rec::PrstMain, prst::kFailureLineSpool, false};
const Program kText2rec{"text2rec", text2rec::PrstMain, prst::kFailureLineText, false};

struct Input {
  const Program* program;
  const char* name;
  const char* bytes;  // notation of support/bytes.h
};

// Each input kind with records of several sizes, messages on the way, and
// inputs that end in a parse failure, so that the failure line and the
// final flush meet a failed write too.
const Input kInputs[] = {
    {&kSpool2rec, "plain text", "\"AB\" 0D 0A \"C\" 0C 0A \"DEF\" 0D 0D 0D 0A 0C \"G\" 0A \"tail\""},
    {&kSpool2rec, "plain text, a line too long", "\"AB\" 0A 41*1021 0A"},
    {&kSpool2rec, "ANSI", "\"1AB\" 0A \" CD\" 0D 0A \"+ DJDE X\" 0A \"1EF\" 0A \"-G\" 0A"},
    {&kSpool2rec, "Burroughs",
     "\"0100ABC\" 0D 0A \"0700X\" 0A \"0103Y\" 0A \"0001Z\" 0C \"0000#QTLN1\" 20*44 \"1234\" 0A "
     "\"0100DJRP\" 0A \"0500#QTLNZ\" 0A"},
    {&kSpool2rec, "Burroughs, a line without its digits", "\"0100ABC\" 0A \"01X\" 0A"},
    {&kSpool2rec, "fixed-133", "\"N\" 41*132 F1 42*132 40 43*132 09 44 45"},
    {&kSpool2rec, "BARR spool, 1-byte fields", "\"v\" 00 00 00 | 03 4E 41 42 00 | 02 F1 43 00 | 00 00 | 01 40 00"},
    {&kSpool2rec, "BARR spool, 2-byte fields", "\"v\" 00 00 FF | 03 00 4E 41 42 00 00 | 02 07 F1 43 00 00"},
    {&kSpool2rec, "BARR spool cut inside a record", "\"v\" 00 00 00 | 02 4E 41 00 | 05 40 41"},
    {&kDelim2rec, "delimited, a record too long between",
     "41 0A 42*1021 43 0D 0A \"DE\" 00 15 \"F\" 00 00 15 0D 0C 47 0A"},
    {&kRdw2rec, "descriptors, ending on a bad pad",
     "00 06 00 00 41 42 | 00 00 00 00 | 00 04 00 00 | 00 02 00 00 |"
     "00 09 00 00 00 FF 01 FE 02 | 00 06 00 07 43 44"},
    {&kRdw2rec, "descriptors, cut inside a record", "00 06 00 00 41 42 | 00 09 00 00 43"},
    {&kText2rec, "text lines and meta records",
     "C1 C2 0D 0A C3 25 C4 15 0C 0C 02 41 42 01 0D 0A 04 01 0D 01 0D 0A C5 0D"},
    {&kText2rec, "text, ending without a line end", "C1 C2 0D 0A C3 C4"},
};

std::string InputName(const Input& in) { return std::string(in.program->name) + ": " + in.name; }

struct Outcome {
  int status;
  std::string out;
  std::string err;
  int writesAfterFailure = 0;
};

Outcome RunInMemory(const Program& p, const std::string& input, size_t failAfter,
                size_t outputCapacity) {
  prst::MemorySource source(input);
  prst::InStream in(&source);
  injection::FailingSink sink(failAfter);
  prst::OutStream out(&sink, outputCapacity);
  testing_support::CapturedReport report;
  int result = prst::RunFilter(p.prstMain, &in, &out);
  return Outcome{result & 0xFF, sink.bytes(), report.text(), sink.writesAfterFailure()};
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

// The rules for a run whose output failed after `written` bytes, against
// the full run of the same input.
void ExpectFailedRun(const Program& p, const Outcome& full, const Outcome& r, size_t written) {
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.writesAfterFailure, 0) << "writes after the failed one";
  ASSERT_LT(written, full.out.size());
  EXPECT_EQ(Hex(r.out), Hex(full.out.substr(0, written)));
  EXPECT_EQ(full.err.compare(0, r.err.size(), r.err), 0)
      << "messages that the full run does not print:\n" << r.err;
  // A failure line only where the full run has it: a parse failure that
  // came before the failed write surfaced at the final flush, or (delim2rec)
  // a rejected record before the failed one.
  if (!p.goesOnAfterFailure && Count(r.err, p.failureLine) > 0) {
    EXPECT_EQ(r.err, full.err) << "a failure line after a failed write";
  }
}

TEST(WriteFailureInjection, InMemoryAtEveryOutputByte) {
  for (const Input& in : kInputs) {
    SCOPED_TRACE(InputName(in));
    const Program& p = *in.program;
    std::string input = Bytes(in.bytes);
    Outcome full = RunInMemory(p, input, injection::FailingSink::kNoLimit,
                           prst::OutStream::kDefaultCapacity);
    ASSERT_NE(full.status, 1);
    ASSERT_FALSE(full.out.empty());
    // Unbuffered, every write reaches the sink as it is made; a small
    // buffer fails on a block with the failing byte somewhere inside.
    for (size_t capacity : {size_t{0}, size_t{5}}) {
      for (size_t n = 0; n < full.out.size(); n++) {
        SCOPED_TRACE("output buffer " + std::to_string(capacity) + ", fails after " +
                     std::to_string(n) + " bytes");
        Outcome r = RunInMemory(p, input, n, capacity);
        ExpectFailedRun(p, full, r, n);
        // Unbuffered, nothing is left for the final flush: no failure line.
        if (capacity == 0 && !p.goesOnAfterFailure) {
          EXPECT_EQ(Count(r.err, p.failureLine), 0u);
        }
      }
      // Room for all of it: the same run as the full one.
      Outcome enough = RunInMemory(p, input, full.out.size(), capacity);
      EXPECT_EQ(enough.status, full.status);
      EXPECT_EQ(Hex(enough.out), Hex(full.out));
      EXPECT_EQ(enough.err, full.err);
    }
  }
}

// ---------------------------------------------------------------- processes

// Inputs whose output passes the programs' 128 KiB output buffer, so that a
// write fails in the middle of the run and not only at its final flush.
// They convert cleanly: a failure line after the failed write would show.
struct LargeInput {
  const Program* program;
  const char* name;
  std::string bytes;
};

std::vector<LargeInput> LargeInputs() {
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
  };
  return {
      {&kSpool2rec, "plain text lines", times("ABCDEFG\r\n", 40000)},
      {&kDelim2rec, "delimited records", times("ABCDEFG\n", 40000)},
      {&kRdw2rec, "descriptor records", times(Bytes("00 0B 00 00 \"ABCDEFG\""), 40000)},
      {&kText2rec, "text lines", times(Bytes("\"ABCDEFG\" 15"), 40000)},
  };
}

Outcome AsRun(const testing_support::ProcessResult& r) { return Outcome{r.status, r.out, r.err}; }

void ExpectProcessFailures(const Program& p, const std::string& input,
                           const std::vector<size_t>& limits) {
  testing_support::ProcessSpec spec;
  spec.program = p.name;
  spec.input = input;
  Outcome full = AsRun(testing_support::RunProcess(spec));
  ASSERT_NE(full.status, 1);
  {
    SCOPED_TRACE("standard output /dev/full");
    spec.stdoutPath = "/dev/full";
    ExpectFailedRun(p, full, AsRun(testing_support::RunProcess(spec)), 0);
  }
  for (size_t limit : limits) {
    if (limit >= full.out.size()) continue;
    SCOPED_TRACE("output file limited to " + std::to_string(limit) + " bytes");
    spec.stdoutPath.clear();
    spec.outputSizeLimit = limit;
    ExpectFailedRun(p, full, AsRun(testing_support::RunProcess(spec)), limit);
  }
}

TEST(WriteFailureInjection, ProcessesOnSmallInputs) {
  for (const Input& in : kInputs) {
    SCOPED_TRACE(InputName(in));
    std::string input = Bytes(in.bytes);
    ExpectProcessFailures(*in.program, input, {1, 2, 3, 7});
  }
}

TEST(WriteFailureInjection, ProcessesFailingInTheMiddleOfTheRun) {
  for (const LargeInput& in : LargeInputs()) {
    SCOPED_TRACE(std::string(in.program->name) + ": " + in.name);
    ExpectProcessFailures(*in.program, in.bytes,
                          {1, 4095, 128 * 1024 - 1, 128 * 1024, 128 * 1024 + 1, 200000});
  }
}

}  // namespace
