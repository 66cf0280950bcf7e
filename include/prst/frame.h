// The frame every program runs in: start-up, the run, and its exit status.
#ifndef PRST_FRAME_H_
#define PRST_FRAME_H_

#include <cstdio>

#include "prst/context.h"

namespace prst {

using DriverFn = int (*)(FilterContext*);

// The start-up hook. It does nothing.
void DebugInit();

// One whole run of a driver over the given streams, as main makes it:
// a context with ebcdicOutput and lineCount 0, DebugInit, the driver, then the
// two checks that stand over the driver's result:
//  - the output is flushed; if that fails, the result is kWriteFailed (no
//    message), so lost output never passes as success;
//  - if reading the input failed, the read error is reported on standard
//    error and the result is kReadFailed (status 1), whatever the driver
//    returned: a read error reads as end of input but is no complete run.
// Returns the result main returns (0, -1 or 1).
int RunFilter(DriverFn prstMain, InStream* input, OutStream* output);

// main's body: standard input and output through the frame's streams.
// Arguments are ignored.
int FilterMain(DriverFn prstMain);

// Where Report() writes; nullptr restores standard error. Tests and fuzzers
// use it to capture or silence messages.
void SetReportStream(std::FILE* stream);

}  // namespace prst

#endif  // PRST_FRAME_H_
