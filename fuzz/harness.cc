/*
 * Fuzzes a filter by first running each input with default buffers and an unfailing sink as the
 * reference, which is checked on its own for status, record shape and failure lines. A four-byte
 * header picks the input and output buffer sizes and an output failure point. When these differ
 * from the defaults, the input runs again and must match the reference. If that run's output
 * failed, it must instead give status 1, with output and messages that are prefixes of the
 * reference's.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "injection/failing_sink.h"
#include "prst/messages.h"
#include "prst/stream.h"
#include "properties/record_stream.h"

namespace prst_fuzz {

namespace {

// Sizes around the places where a parser can meet a block end: single
// bytes, the push-back room, a fixed-133 record, a full line buffer.
constexpr size_t kInputCapacities[] = {
    prst::InStream::kDefaultCapacity, 1, 2, 3, 4, 5, 7, 8, 15, 16, 17,
    133, 134, 1020, 1021, 1024, 4096};
constexpr size_t kOutputCapacities[] = {
    prst::OutStream::kDefaultCapacity, 0, 1, 2, 3, 4, 5, 8, 133, 1023, 1024};
// Header bytes 2 and 3 form a big-endian count: 0x00 0x40 fails the output after 64 bytes, while
// any value of 0x8000 or more leaves the sink unlimited.
constexpr size_t kNeverFail = 0x8000;

struct Settings {
  size_t inputCapacity = prst::InStream::kDefaultCapacity;
  size_t outputCapacity = prst::OutStream::kDefaultCapacity;
  size_t failAfter = injection::FailingSink::kNoLimit;
  bool isDefault() const {
    return inputCapacity == prst::InStream::kDefaultCapacity &&
           outputCapacity == prst::OutStream::kDefaultCapacity &&
           failAfter == injection::FailingSink::kNoLimit;
  }
};

// Each of the first two bytes indexes its table modulo the table size. With 17 input sizes, h[0] =
// 20 picks index 3, which is a capacity of 3.
Settings ReadSettings(const uint8_t* h) {
  Settings s;
  s.inputCapacity = kInputCapacities[h[0] % std::size(kInputCapacities)];
  s.outputCapacity = kOutputCapacities[h[1] % std::size(kOutputCapacities)];
  size_t n = static_cast<size_t>(h[2]) << 8 | h[3];
  if (n < kNeverFail) s.failAfter = n;
  return s;
}

struct Run {
  int status;
  std::string out;
  std::string err;
  bool outputFailed;
  int writesAfterFailure;
};

// Messages are kept: a failed write must add none, and no failure line.
Run RunOnce(const Program& program, const std::string& input, const Settings& s) {
  char* errBuffer = nullptr;
  size_t errSize = 0;
  std::FILE* err = open_memstream(&errBuffer, &errSize);
  prst::SetReportStream(err);
  prst::MemorySource source(input);
  prst::InStream in(&source, s.inputCapacity);
  injection::FailingSink sink(s.failAfter);
  prst::OutStream out(&sink, s.outputCapacity);
  int result = prst::RunFilter(program.prstMain, &in, &out);
  prst::SetReportStream(nullptr);
  std::fclose(err);
  Run r{result & 0xFF, sink.bytes(), std::string(errBuffer, errSize),
        sink.failed(), sink.writesAfterFailure()};
  std::free(errBuffer);
  return r;
}

// Aborting makes the fuzzer keep the input as a crash. Messages are shown up to 2000 characters.
[[noreturn]] void Broken(const Program& program, const char* rule, const Run& r) {
  std::fprintf(stderr, "%s: %s (status %d, %zu output bytes)\n", program.name, rule,
               r.status, r.out.size());
  std::fprintf(stderr, "messages:\n%.2000s\n", r.err.c_str());
  std::abort();
}

#define EXPECT_RULE(cond, rule, run) \
  do {                               \
    if (!(cond)) Broken(program, rule, run); \
  } while (0)

// Searches again from one past each hit, so overlapping occurrences are counted.
size_t Count(const std::string& text, const char* what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

void CheckReference(const Program& program, const Run& r) {
  EXPECT_RULE(r.status == 0 || r.status == 255, "status not 0 or 255 without a failure", r);
  EXPECT_RULE(!r.outputFailed, "the unfailing sink failed", r);
  record_stream::Split split = record_stream::SplitRecords(r.out);
  // A cut last record passes only for programs with length-field records, and only when the
  // end-of-file message was reported.
  bool cutAllowed = program.lengthFieldRecords &&
                    r.err.find(prst::kMsgProcessRecordEof) != std::string::npos;
  EXPECT_RULE(split.shape == record_stream::Shape::kExact ||
                  (split.shape == record_stream::Shape::kLastCut && cutAllowed),
              "malformed record stream", r);
  if (program.controlByte) {
    for (std::string_view rec : split.records)
      EXPECT_RULE(!rec.empty(), "a record without its control byte", r);
  }
  const char* line = program.failureLine;
  bool endsWithFailureLine = r.err.size() >= std::strlen(line) &&
                             r.err.compare(r.err.size() - std::strlen(line),
                                           std::string::npos, line) == 0;
  if (r.status == 255) EXPECT_RULE(endsWithFailureLine, "status 255 without its failure line", r);
  if (r.status == 0 && !program.goesOnAfterFailure)
    EXPECT_RULE(Count(r.err, line) == 0, "a failure line with status 0", r);
}

void CheckAgainstReference(const Program& program, const Settings& s, const Run& ref,
                           const Run& r) {
  EXPECT_RULE(r.status == 0 || r.status == 1 || r.status == 255, "status not 0, 1 or 255", r);
  if (!r.outputFailed) {
    EXPECT_RULE(r.status == ref.status, "status depends on the buffer sizes", r);
    EXPECT_RULE(r.out == ref.out, "output depends on the buffer sizes", r);
    EXPECT_RULE(r.err == ref.err, "messages depend on the buffer sizes", r);
    return;
  }
  EXPECT_RULE(r.status == 1, "a failed write did not give status 1", r);
  EXPECT_RULE(r.writesAfterFailure == 0, "a write after the failed one", r);
  // If output failed at failAfter bytes, the full output must be longer than that, and what was
  // written must be exactly its first failAfter bytes.
  EXPECT_RULE(ref.out.size() > s.failAfter && r.out == ref.out.substr(0, s.failAfter),
              "the output written is no prefix of the full output", r);
  EXPECT_RULE(ref.err.compare(0, r.err.size(), r.err) == 0,
              "messages no prefix of the full run's messages", r);
  // A failure line may stand only where the full run has it: written by a
  // parse failure before the failed write surfaced at the final flush, or
  // (delim2rec) for an earlier record.
  const char* line = program.failureLine;
  if (!program.goesOnAfterFailure && Count(r.err, line) > 0)
    EXPECT_RULE(r.err == ref.err, "a failure line after a failed write", r);
}

}  // namespace

int FuzzOne(const Program& program, const uint8_t* data, size_t size,
            void (*shapeInput)(std::string* input)) {
  // Missing header bytes keep these values: index 0 selects both default capacities, and 0xFFFF
  // never fails, so inputs under four bytes run only the reference.
  uint8_t header[kHeaderSize] = {0, 0, 0xFF, 0xFF};
  size_t headerBytes = size < kHeaderSize ? size : kHeaderSize;
  std::memcpy(header, data, headerBytes);
  Settings s = ReadSettings(header);
  std::string input(reinterpret_cast<const char*>(data) + headerBytes, size - headerBytes);
  if (shapeInput) shapeInput(&input);

  Run ref = RunOnce(program, input, Settings{});
  CheckReference(program, ref);
  // Default settings would only repeat the reference run, so the second run is skipped.
  if (!s.isDefault()) CheckAgainstReference(program, s, ref, RunOnce(program, input, s));
  return 0;
}

}  // namespace prst_fuzz
