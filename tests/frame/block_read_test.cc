// The block reads of the input stream must read exactly what Get() would,
// wherever the blocks of the source and of the stream's buffer happen to end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "prst/byte_scan.h"
#include "prst/stream.h"
#include "support/memory_run.h"

namespace {

using prst::InStream;
using prst::MemorySource;
using prst::StopBytes;

const uint8_t* NaiveFind(const uint8_t* p, const uint8_t* end, const std::vector<uint8_t>& set) {
  for (; p < end; p++)
    for (uint8_t b : set)
      if (*p == b) return p;
  return end;
}

// Text with the odd control byte in it: TABs and NULs next to the line ends
// are what a scan that looks for "any byte below 0x0E" must pass over.
std::string Noise(std::mt19937& rng, size_t n) {
  static const char kAlphabet[] = "ABCDEFGH abcdefgh 0123\t\t\x01\x0b\x0e\x0d\x0a\x0c\x00\x15\x25\xff";
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::uniform_int_distribution<int> rare(0, 40);
  std::string s(n, 'x');
  for (auto& c : s) c = rare(rng) == 0 ? kAlphabet[pick(rng)] : 'a' + static_cast<char>(rng() % 26);
  return s;
}

TEST(StopBytes, FindsTheFirstStopByteAtEveryOffsetAndLength) {
  const std::vector<std::vector<uint8_t>> sets = {
      {0x0D, 0x0C, 0x0A}, {0x0D, 0x00, 0x0C, 0x0A}, {0x0D, 0x0C, 0x25, 0x15}, {0x0A}};
  std::mt19937 rng(7);
  for (const auto& set : sets) {
    StopBytes stops = set.size() == 1   ? StopBytes{set[0]}
                      : set.size() == 3 ? StopBytes{set[0], set[1], set[2]}
                                        : StopBytes{set[0], set[1], set[2], set[3]};
    for (int trial = 0; trial < 300; trial++) {
      std::string s = Noise(rng, 1 + rng() % 200);
      const uint8_t* base = reinterpret_cast<const uint8_t*>(s.data());
      for (size_t from = 0; from < s.size(); from += 1 + rng() % 7) {
        const uint8_t* end = base + s.size() - rng() % (s.size() - from + 1);
        if (end < base + from) end = base + from;
        ASSERT_EQ(stops.Find(base + from, end), NaiveFind(base + from, end, set))
            << "set size " << set.size() << " from " << from;
      }
    }
  }
}

// Reads the whole stream with the given reader, a piece at a time.
template <typename Reader>
std::string ReadAll(const std::string& data, size_t capacity, size_t chunk, Reader read) {
  MemorySource source(data, MemorySource::kNever, chunk);
  InStream in(&source, capacity);
  std::string got;
  read(in, &got);
  EXPECT_EQ(in.Get(), -1);
  EXPECT_TRUE(in.eof());
  return got;
}

TEST(BlockReads, ReadWhatGetReadsWhereverTheBlocksEnd) {
  std::mt19937 rng(11);
  const StopBytes stops{0x0D, 0x0C, 0x0A};
  for (int trial = 0; trial < 40; trial++) {
    std::string data = Noise(rng, rng() % 3000);
    for (size_t capacity : {1, 2, 3, 5, 16, 133, 4096}) {
      for (size_t chunk : {size_t{1}, size_t{7}, MemorySource::kNever}) {
        SCOPED_TRACE("capacity " + std::to_string(capacity) + " chunk " + std::to_string(chunk));
        // ReadRun up to each stop byte, which Get() then takes.
        std::string runs = ReadAll(data, capacity, chunk, [&](InStream& in, std::string* out) {
          uint8_t buf[64];
          for (;;) {
            size_t n = in.ReadRun(stops, buf, 1 + rng() % sizeof buf);
            out->append(reinterpret_cast<char*>(buf), n);
            int c = in.Get();
            if (c < 0) break;
            out->push_back(static_cast<char>(c));
            // Give back what was just read now and then, across a refill too.
            if (c == 0x0A) {
              in.Unget(c);
              out->pop_back();
              out->push_back(static_cast<char>(in.Get()));
            }
          }
        });
        EXPECT_EQ(runs, data);
        std::string blocks = ReadAll(data, capacity, chunk, [&](InStream& in, std::string* out) {
          uint8_t buf[300];
          size_t want;
          do {
            want = 1 + rng() % sizeof buf;
            size_t n = in.Read(buf, want);
            out->append(reinterpret_cast<char*>(buf), n);
            if (n < want) break;
          } while (true);
        });
        EXPECT_EQ(blocks, data);
        std::string copied = ReadAll(data, capacity, chunk, [&](InStream& in, std::string* out) {
          prst::MemorySink sink;
          prst::OutStream os(&sink, capacity);
          while (in.CopyTo(&os, 1 + rng() % 500) > 0) {
          }
          os.Flush();
          *out = sink.bytes();
        });
        EXPECT_EQ(copied, data);
      }
    }
  }
}

TEST(BlockReads, BytesGivenBackComeFirst) {
  MemorySource source("ABC\nDEF");
  InStream in(&source, 2);
  EXPECT_EQ(in.Get(), 'A');
  EXPECT_EQ(in.Get(), 'B');
  EXPECT_EQ(in.Get(), 'C');  // a refill lies between B and C
  in.Unget('C');
  in.Unget('B');
  uint8_t buf[8];
  const StopBytes stops{0x0A};
  ASSERT_EQ(in.ReadRun(stops, buf, sizeof buf), 2u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 2), "BC");
  EXPECT_EQ(in.Get(), '\n');
  ASSERT_EQ(in.Read(buf, sizeof buf), 3u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 3), "DEF");
}

TEST(BlockReads, CopyToStopsAtAFailedWrite) {
  const std::string data(1000, 'z');
  MemorySource source(data);
  InStream in(&source, 64);
  prst::MemorySink sink(100);
  prst::OutStream out(&sink, 0);
  EXPECT_THROW(in.CopyTo(&out, 1000), prst::WriteFailure);
  EXPECT_EQ(sink.bytes(), std::string(100, 'z'));
}

}  // namespace
