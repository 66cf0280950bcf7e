// The line-end reader of spool2rec and delim2rec, second half: what follows a
// separator. (The separator test PrstParseSep is each program's own.)
#ifndef PRST_LINE_END_H_
#define PRST_LINE_END_H_

#include "prst/context.h"

namespace prst {

// Byte values of the line ends.
enum : int { kNUL = 0x00, kLF = 0x0A, kFF = 0x0C, kCR = 0x0D, kNL = 0x15 };
constexpr int kEndOfInput = -1;

// Result of GetRecordDelimeter when a separator ends nothing (a NUL).
constexpr int kNotARecordEnd = -2;

// Called with *chVal holding the separator just read (CR, LF, FF or NUL,
// never end of input). Reads the byte or bytes after it, leaves the input at
// the first byte that is no part of the line end (giving back at most one
// byte, always the one read last) and returns 0 with *cc set to 0x01, 0x09
// or 0x89 when the record ends, or kNotARecordEnd with *cc unchanged when it
// goes on (a NUL not followed by 0x15). Never changes *chVal.
//
//   CR LF FF          0x89      LF FF     0x89      NUL 0x15    0x09
//   CR LF             0x09      LF        0x09      NUL NUL...  goes on
//   CR FF             0x89      FF        0x89      NUL         goes on
//   CR CR             0x01
//   CR                0x01
int GetRecordDelimeter(FilterContext* ctx, const int* chVal, int* cc);

}  // namespace prst

#endif  // PRST_LINE_END_H_
