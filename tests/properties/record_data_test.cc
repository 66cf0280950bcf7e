// Generated inputs whose records are known, and what must come back of them:
//  - delim2rec: the data of all records together is the input without its
//    delimiters and NULs;
//  - rdw2rec: records behind descriptors come back byte for byte;
//  - spool2rec fixed-133 and BARR spool: each record keeps its data, and its
//    control byte only changes 0x4E and 0xF1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delim2rec.h"
#include "properties/generator.h"
#include "properties/record_stream.h"
#include "rdw2rec.h"
#include "spool2rec.h"
#include "support/bytes.h"
#include "support/memory_run.h"

namespace {

using properties::Random;
using record_stream::Shape;
using testing_support::Hex;
using testing_support::MemoryOptions;
using testing_support::RunInMemory;
using testing_support::RunResult;

constexpr int kInputs = 2000;

MemoryOptions RandomBuffers(Random& r) {
  MemoryOptions options;
  options.inputCapacity = properties::RandomInputCapacity(r);
  options.outputCapacity = properties::RandomOutputCapacity(r);
  return options;
}

std::string Shown(const std::string& input) {
  return Hex(input.substr(0, 300)) + (input.size() > 300 ? " ..." : "");
}

// ---------------------------------------------------------------- delim2rec

struct DelimitedInput {
  std::string input;
  std::string data;  // what the records must carry, all together
};

// Records of at most 1020 data bytes, each ended by a delimiter. NULs stand
// anywhere in the data, alone or in runs, and are dropped; but a single NUL
// before 0x15 is the delimiter NUL-NL, so the data never holds that pair (a
// run of two or more NULs before 0x15 is dropped and the 0x15 kept).
DelimitedInput MakeDelimitedInput(Random& r) {
  // NUL-NL, the last choice, is appended by hand.
  static const char* const kDelimiters[] = {
      "\r", "\r\n", "\r\n\f", "\r\f", "\r\r", "\n", "\n\f", "\f", "\0\x15"};
  DelimitedInput d;
  size_t records = r.Below(15);
  for (size_t i = 0; i < records; i++) {
    size_t dataBytes = r.OneIn(15) ? 1000 + r.Below(21) : r.Below(60);
    size_t nulRun = 0;  // NULs just before the next byte
    size_t stored = 0;
    while (stored < dataBytes) {
      if (r.OneIn(6)) {
        size_t run = 1 + r.Below(3);
        d.input.append(run, '\0');
        nulRun += run;
        continue;
      }
      uint8_t b = properties::InterestingByte(r);
      if (b == 0x00 || b == 0x0A || b == 0x0C || b == 0x0D) continue;
      if (b == 0x15 && nulRun == 1) continue;
      d.input.push_back(static_cast<char>(b));
      d.data.push_back(static_cast<char>(b));
      nulRun = 0;
      stored++;
    }
    size_t which = r.Below(std::size(kDelimiters));
    if (which == std::size(kDelimiters) - 1 && nulRun == 0) {
      d.input.append("\0\x15", 2);
    } else {
      d.input.append(kDelimiters[which % (std::size(kDelimiters) - 1)]);
    }
  }
  if (r.OneIn(5)) d.input.append(1 + r.Below(3), '\0');  // NULs after the last
  return d;
}

TEST(RecordDataProperty, Delim2recKeepsEveryByteButDelimitersAndNuls) {
  Random r(201);
  for (int i = 0; i < kInputs && !HasFailure(); i++) {
    DelimitedInput d = MakeDelimitedInput(r);
    SCOPED_TRACE("input " + std::to_string(i) + ": " + Shown(d.input));
    RunResult run = RunInMemory(delim2rec::PrstMain, d.input, RandomBuffers(r));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    record_stream::Split split = record_stream::SplitRecords(run.out);
    ASSERT_EQ(split.shape, Shape::kExact);
    std::string data;
    for (std::string_view rec : split.records) data.append(rec);
    EXPECT_EQ(Hex(data), Hex(d.data));
  }
}

// ---------------------------------------------------------------- rdw2rec

TEST(RecordDataProperty, Rdw2recGivesBackEveryRecordByteForByte) {
  Random r(202);
  for (int i = 0; i < kInputs && !HasFailure(); i++) {
    std::vector<std::string> records(r.Below(12));
    std::string input;
    for (std::string& rec : records) {
      // Empty records, short ones, and now and then the longest a
      // descriptor can frame.
      size_t n = r.OneIn(200) ? 65531 - r.Below(3) : r.Below(r.OneIn(10) ? 3000 : 50);
      for (size_t k = 0; k < n; k++) rec.push_back(static_cast<char>(properties::InterestingByte(r)));
      properties::AppendBigEndian16(&input, n + 4);
      input.append(2, '\0');
      input.append(rec);
    }
    SCOPED_TRACE("input " + std::to_string(i) + ": " + Shown(input));
    RunResult run = RunInMemory(rdw2rec::PrstMain, input, RandomBuffers(r));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    record_stream::Split split = record_stream::SplitRecords(run.out);
    ASSERT_EQ(split.shape, Shape::kExact);
    ASSERT_EQ(split.records.size(), records.size());
    for (size_t k = 0; k < records.size(); k++)
      EXPECT_EQ(Hex(split.records[k]), Hex(records[k])) << "record " << k;
  }
}

// ---------------------------------------------------------------- spool2rec

struct SpoolRecord {
  int control;       // as read; -1 for a record without a control byte
  std::string data;  // the bytes after the control byte
};

int ExpectedControl(int control) {
  if (control == 0x4E) return 0x01;
  if (control == 0xF1) return 0x89;
  return control;
}

void ExpectRecords(const std::string& out, const std::vector<SpoolRecord>& records,
                   int lastControl = -1) {
  record_stream::Split split = record_stream::SplitRecords(out);
  ASSERT_EQ(split.shape, Shape::kExact);
  ASSERT_EQ(split.records.size(), records.size());
  for (size_t k = 0; k < records.size(); k++) {
    SCOPED_TRACE("record " + std::to_string(k));
    std::string_view rec = split.records[k];
    if (records[k].control < 0) {
      EXPECT_EQ(rec.size(), 0u);
      continue;
    }
    ASSERT_GE(rec.size(), 1u);
    int control = k + 1 == records.size() && lastControl >= 0
                      ? lastControl
                      : ExpectedControl(records[k].control);
    EXPECT_EQ(static_cast<unsigned char>(rec[0]), control);
    EXPECT_EQ(Hex(rec.substr(1)), Hex(records[k].data));
  }
}

TEST(RecordDataProperty, Fixed133KeepsEveryRecordsData) {
  Random r(203);
  for (int i = 0; i < kInputs && !HasFailure(); i++) {
    std::vector<SpoolRecord> records(1 + r.Below(6));
    std::string input;
    for (size_t k = 0; k < records.size(); k++) {
      // The first control byte is the 'N' that tells the kind.
      int control = k == 0 ? 'N' : properties::InterestingByte(r);
      records[k].control = control;
      for (int j = 0; j < 132; j++) records[k].data.push_back(static_cast<char>(r.Byte()));
      input.push_back(static_cast<char>(control));
      input.append(records[k].data);
    }
    // A short last record of 2 or more bytes goes out with 0x09; a single
    // byte is no record.
    int lastControl = -1;
    if (r.OneIn(2)) {
      size_t k = 1 + r.Below(132);
      std::string tail;
      for (size_t j = 0; j < k; j++) tail.push_back(static_cast<char>(r.Byte()));
      input.append(tail);
      if (k >= 2) {
        records.push_back(SpoolRecord{static_cast<unsigned char>(tail[0]), tail.substr(1)});
        lastControl = 0x09;
      }
    }
    SCOPED_TRACE("input " + std::to_string(i) + ": " + Shown(input));
    RunResult run = RunInMemory(spool2rec::PrstMain, input, RandomBuffers(r));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ExpectRecords(run.out, records, lastControl);
  }
}

TEST(RecordDataProperty, BarrSpoolKeepsEveryRecordsData) {
  Random r(204);
  for (int i = 0; i < kInputs && !HasFailure(); i++) {
    bool wide = r.OneIn(2);
    std::string input = "v";
    input.push_back(static_cast<char>(r.Byte()));
    input.push_back(static_cast<char>(r.Byte()));
    input.push_back(wide ? '\xFF' : static_cast<char>(r.Below(255)));
    std::vector<SpoolRecord> records(r.Below(12));
    for (SpoolRecord& rec : records) {
      size_t n = r.OneIn(10) ? 255 : r.Below(256);
      input.push_back(static_cast<char>(n));
      // Of a 2-byte length field only the first byte counts.
      if (wide) input.push_back(static_cast<char>(r.Byte()));
      rec.control = -1;
      if (n > 0) {
        rec.control = properties::InterestingByte(r);
        input.push_back(static_cast<char>(rec.control));
        for (size_t k = 1; k < n; k++) rec.data.push_back(static_cast<char>(properties::InterestingByte(r)));
        input.append(rec.data);
      }
      for (int t = 0; t < (wide ? 2 : 1); t++) input.push_back(static_cast<char>(r.Byte()));
    }
    SCOPED_TRACE(std::string(wide ? "wide" : "narrow") + " input " + std::to_string(i) +
                 ": " + Shown(input));
    RunResult run = RunInMemory(spool2rec::PrstMain, input, RandomBuffers(r));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ExpectRecords(run.out, records);
  }
}

}  // namespace
