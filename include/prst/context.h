// The per-run context record and the exits every driver shares.
#ifndef PRST_CONTEXT_H_
#define PRST_CONTEXT_H_

namespace prst {

class InStream;
class OutStream;

// One record per run, built by the start-up and passed by address to every
// reader, parser and record writer.
struct FilterContext {
  InStream* input;    // the print data stream
  OutStream* output;  // the length-prefixed record stream
  int ebcdicOutput;   // 1: fixed-133 data goes out through toEBCDIC
  int lineCount;      // lines handed to the Burroughs record writer
};

// Driver results. main returns them, so the exit status is their low byte.
enum DriverResult : int {
  kDone = 0,         // the input was read to its end
  kParseFailed = -1, // a parser stopped on input it cannot convert (255)
  kWriteFailed = 1,  // an output write failed
  kReadFailed = 1,   // the input could not be read (frame.h)
};

// The write-failure escape. Every tested output write throws this when the
// write fails; each PrstMain catches it and returns kWriteFailed at once.
struct WriteFailure {
  static constexpr int kCode = 6;  // WRITE_ERROR
};

}  // namespace prst

#endif  // PRST_CONTEXT_H_
