// Every program, on thousands of generated inputs: the output is a record
// stream whose length fields match the bytes after them up to the end, and
// neither it nor the messages or the status depend on the buffer sizes. The
// one exception to the shape: a BARR spool or descriptor record that the
// input ends inside stays shorter than its field says, and that is reported.
#include <gtest/gtest.h>

#include <string>

#include "delim2rec.h"
#include "prst/messages.h"
#include "properties/generator.h"
#include "properties/record_stream.h"
#include "rdw2rec.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"
#include "text2rec.h"

namespace {

using properties::Random;
using record_stream::Shape;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;
using testing_support::RunResult;

constexpr int kInputsPerProgram = 3000;

std::string Shown(const std::string& input) {
  return Hex(input.substr(0, 200)) + (input.size() > 200 ? " ..." : "");
}

// One input: its shape, then the same run with other buffer sizes.
void CheckRun(prst::DriverFn prstMain, const std::string& input, bool mayCut,
              Random& r) {
  RunResult full = RunInMemory(prstMain, input);
  EXPECT_TRUE(full.status == 0 || full.status == 255) << full.status;
  record_stream::Split split = record_stream::SplitRecords(full.out);
  if (split.shape == Shape::kLastCut) {
    EXPECT_TRUE(mayCut) << "a record shorter than its length field";
    EXPECT_NE(full.err.find(prst::kMsgProcessRecordEof), std::string::npos)
        << "a cut record that was not reported";
  } else {
    EXPECT_EQ(split.shape, Shape::kExact) << "a lone byte after the last record";
  }

  MemoryOptions options;
  options.inputCapacity = properties::RandomInputCapacity(r);
  options.outputCapacity = properties::RandomOutputCapacity(r);
  RunResult again = RunInMemory(prstMain, input, options);
  EXPECT_EQ(Hex(again.out), Hex(full.out))
      << "input buffer " << options.inputCapacity << ", output buffer "
      << options.outputCapacity;
  EXPECT_EQ(again.err, full.err);
  EXPECT_EQ(again.status, full.status);
}

template <typename MakeInput>
void CheckMany(prst::DriverFn prstMain, uint64_t seed, bool mayCut, MakeInput makeInput) {
  Random r(seed);
  for (int i = 0; i < kInputsPerProgram && !testing::Test::HasFailure(); i++) {
    std::string input = makeInput(r);
    SCOPED_TRACE("input " + std::to_string(i) + ": " + Shown(input));
    CheckRun(prstMain, input, mayCut, r);
  }
}

// Descriptor-framed input as it comes, good and bad: records, empty and
// short descriptors, bad pads, records cut by the end, and stray bytes.
std::string DescriptorInput(Random& r) {
  std::string s;
  size_t items = r.Below(12);
  for (size_t i = 0; i < items; i++) {
    switch (r.Below(10)) {
      case 0:  // a short or empty descriptor
        properties::AppendBigEndian16(&s, r.Below(4));
        s.append(2, '\0');
        break;
      case 1:  // a bad pad byte
        properties::AppendBigEndian16(&s, r.Below(300));
        s.push_back(r.OneIn(2) ? '\0' : static_cast<char>(1 + r.Below(255)));
        s.push_back(static_cast<char>(r.Byte()));
        break;
      case 2:  // a stray byte
        s.push_back(static_cast<char>(properties::InterestingByte(r)));
        break;
      default: {
        size_t n = r.Below(r.OneIn(10) ? 2000 : 40);
        properties::AppendBigEndian16(&s, n + 4);
        s.append(2, '\0');
        for (size_t k = 0; k < n; k++) s.push_back(static_cast<char>(r.Byte()));
      }
    }
  }
  if (r.OneIn(3) && !s.empty()) s.resize(r.Below(s.size()));  // cut anywhere
  return s;
}

// A BARR spool file of either width, its fields as they come, often cut.
std::string BarrInput(Random& r) {
  bool wide = r.OneIn(2);
  std::string s = "v";
  s.push_back(static_cast<char>(r.Byte()));
  s.push_back(static_cast<char>(r.Byte()));
  s.push_back(wide ? '\xFF' : static_cast<char>(r.Below(255)));
  size_t records = r.Below(10);
  for (size_t i = 0; i < records; i++) {
    size_t n = r.Below(256);
    s.push_back(static_cast<char>(n));
    if (wide) s.push_back(static_cast<char>(r.Byte()));
    for (size_t k = 0; k < n; k++) s.push_back(static_cast<char>(properties::InterestingByte(r)));
    s.append(wide ? 2 : 1, static_cast<char>(r.Byte()));
  }
  if (r.OneIn(2)) s.resize(4 + r.Below(s.size() - 3));
  return s;
}

// Input of one spool2rec kind: its first bytes, then anything.
std::string SpoolInput(Random& r) {
  std::string s;
  switch (r.Below(6)) {
    case 0:
      return BarrInput(r);
    case 1:
      s = "N";
      break;
    case 2:
      for (int i = 0; i < 4; i++) s.push_back(static_cast<char>('0' + r.Below(10)));
      break;
    case 3:
      s = "1";
      break;
    default:
      break;
  }
  s.append(properties::RandomInput(r));
  return s;
}

TEST(RecordStreamProperty, Spool2rec) {
  CheckMany(spool2rec::PrstMain, 101, true, SpoolInput);
}

TEST(RecordStreamProperty, Delim2rec) {
  CheckMany(delim2rec::PrstMain, 102, false, properties::RandomInput);
}

TEST(RecordStreamProperty, Rdw2rec) {
  CheckMany(rdw2rec::PrstMain, 103, true, DescriptorInput);
}

TEST(RecordStreamProperty, Text2rec) {
  CheckMany(text2rec::PrstMain, 104, false, properties::RandomInput);
}

}  // namespace
