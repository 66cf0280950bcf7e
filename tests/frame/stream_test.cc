// The byte streams at their boundaries: push-back across block refills, end
// of input that stays, a read error that reads as end of input, and output
// writes that fail at once.
#include "prst/stream.h"

#include <gtest/gtest.h>

#include <string>

#include "prst/context.h"

namespace {

using prst::InStream;
using prst::MemorySink;
using prst::MemorySource;
using prst::OutStream;

std::string ReadAll(InStream& in) {
  std::string s;
  for (int c = in.Get(); c != -1; c = in.Get()) s += static_cast<char>(c);
  return s;
}

// The driver reads four bytes and gives them back last to first; while the
// parser reads them, the line-end reader gives back one more, which comes
// before the bytes still pending. Input capacities of 1 and 3 put a block
// refill between the reads, so the bytes given back sit in front of a block
// that no longer holds them.
class PushBackOrder : public testing::TestWithParam<size_t> {};

TEST_P(PushBackOrder, FourGivenBackThenOneMoreWhileReadingThem) {
  MemorySource source("ABCDEF");
  InStream in(&source, GetParam());
  int b[4];
  for (int& c : b) c = in.Get();
  for (int i = 3; i >= 0; i--) in.Unget(b[i]);
  EXPECT_EQ(in.Get(), 'A');
  EXPECT_EQ(in.Get(), 'B');
  in.Unget('B');  // the line-end reader's look at the byte after a separator
  EXPECT_EQ(ReadAll(in), "BCDEF");
  EXPECT_FALSE(in.error());
}

TEST_P(PushBackOrder, ShortInputGivesBackOnlyRealBytes) {
  MemorySource source("AB");
  InStream in(&source, GetParam());
  int b[4];
  for (int& c : b) c = in.Get();
  EXPECT_EQ(b[2], -1);
  EXPECT_EQ(b[3], -1);
  for (int i = 3; i >= 0; i--) in.Unget(b[i]);  // -1 gives back nothing
  EXPECT_EQ(in.Get(), 'A');
  in.Unget('A');
  EXPECT_EQ(ReadAll(in), "AB");
  EXPECT_EQ(in.Get(), -1);
}

INSTANTIATE_TEST_SUITE_P(InputCapacity, PushBackOrder,
                         testing::Values(1, 3, InStream::kDefaultCapacity));

TEST(InStream, ByteFFIsNoEndOfInput) {
  MemorySource source("\xFF\xFF");
  InStream in(&source, 1);
  EXPECT_EQ(in.Get(), 0xFF);
  in.Unget(0xFF);
  EXPECT_EQ(in.Get(), 0xFF);
  EXPECT_EQ(in.Get(), 0xFF);
  EXPECT_FALSE(in.eof());
  EXPECT_EQ(in.Get(), -1);
  EXPECT_TRUE(in.eof());
}

// Once a read has met the end, later reads meet it again without asking the
// source; a byte given back after the end is still read first.
TEST(InStream, EndOfInputIsSticky) {
  class Growing : public prst::ByteSource {
   public:
    long Read(uint8_t* buf, size_t, int*) override {
      if (calls_++ == 1) return 0;  // one end of input, then data again
      buf[0] = 'x';
      return 1;
    }
    int calls_ = 0;
  } source;
  InStream in(&source, 4);
  EXPECT_EQ(in.Get(), 'x');
  EXPECT_FALSE(in.eof());
  EXPECT_EQ(in.Get(), -1);
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(in.Get(), -1);
  in.Unget('y');
  EXPECT_EQ(in.Get(), 'y');
  EXPECT_EQ(in.Get(), -1);
  EXPECT_EQ(source.calls_, 2);
}

TEST(InStream, ReadErrorReadsAsEndOfInputAndIsRemembered) {
  MemorySource source("ABCDE", 3);
  InStream in(&source, 2);
  EXPECT_EQ(ReadAll(in), "ABC");
  EXPECT_TRUE(in.eof());
  EXPECT_TRUE(in.error());
  EXPECT_NE(in.errorNumber(), 0);
  EXPECT_EQ(in.Get(), -1);  // the bytes behind the error are never read
  EXPECT_TRUE(in.error());
}

TEST(InStream, ReadErrorOnTheFirstRead) {
  MemorySource source("ABC", 0);
  InStream in(&source);
  EXPECT_EQ(in.Get(), -1);
  EXPECT_TRUE(in.error());
}

TEST(InStream, EmptyInputIsNoError) {
  MemorySource source("");
  InStream in(&source);
  EXPECT_EQ(in.Get(), -1);
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(in.error());
}

// ---- output

TEST(OutStream, BuffersUntilFlushAndKeepsTheOrder) {
  MemorySink sink;
  OutStream out(&sink, 4);
  out.Put('a');
  out.Write("bcdefg", 6);  // larger than the room left
  out.Put('h');
  out.Write("ij", 2);
  EXPECT_EQ(sink.bytes(), "abcdefg");  // "hij" waits in the buffer
  EXPECT_TRUE(out.Flush());
  EXPECT_EQ(sink.bytes(), "abcdefghij");
  EXPECT_FALSE(out.failed());
}

// Whether the bytes wait in a buffer or go straight to the sink, the write
// that the sink refuses throws at once and the stream writes nothing after.
class FailingOutput : public testing::TestWithParam<size_t> {};

TEST_P(FailingOutput, PutThrowsAtOnceAndStaysFailed) {
  MemorySink sink(5);
  OutStream out(&sink, GetParam());
  int accepted = 0;
  try {
    for (; accepted < 100; accepted++) out.Put(static_cast<uint8_t>('a' + accepted % 26));
    FAIL() << "no write failed";
  } catch (const prst::WriteFailure&) {
  }
  // Unbuffered, the sixth byte fails; buffered, the first flush that passes
  // the sink's limit.
  if (GetParam() == 0) {
    EXPECT_EQ(accepted, 5);
  }
  EXPECT_LE(accepted, 5 + static_cast<int>(GetParam()));
  EXPECT_EQ(sink.bytes(), "abcde");
  EXPECT_TRUE(out.failed());
  EXPECT_THROW(out.Put('z'), prst::WriteFailure);
  EXPECT_THROW(out.Write("zz", 2), prst::WriteFailure);
  EXPECT_FALSE(out.Flush());
  EXPECT_EQ(sink.bytes(), "abcde");
}

TEST_P(FailingOutput, BlockWriteThrows) {
  MemorySink sink(5);
  OutStream out(&sink, GetParam());
  EXPECT_THROW(
      {
        for (int i = 0; i < 10; i++) out.Write("abc", 3);
      },
      prst::WriteFailure);
  EXPECT_EQ(sink.bytes(), "abcab");
}

INSTANTIATE_TEST_SUITE_P(OutputCapacity, FailingOutput, testing::Values(0, 2, 7));

// The last bytes of a run wait in the buffer; only the flush at the end
// finds that they cannot be written.
TEST(OutStream, FailedFinalFlushIsReported) {
  MemorySink sink(0);
  OutStream out(&sink);
  out.Write("\x00\x01\x09", 3);
  EXPECT_FALSE(out.failed());
  EXPECT_FALSE(out.Flush());
  EXPECT_TRUE(out.failed());
  EXPECT_EQ(sink.bytes(), "");
}

}  // namespace
