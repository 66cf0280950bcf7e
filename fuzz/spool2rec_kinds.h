// spool2rec tells its input kind from the first bytes. Each of these fixes
// just enough of them that the one parser is reached, and leaves the rest to
// the fuzzer, so inputs of the other kinds (the seeds) still mean something.
#ifndef FUZZ_SPOOL2REC_KINDS_H_
#define FUZZ_SPOOL2REC_KINDS_H_

#include <string>

#include "harness.h"
#include "spool2rec.h"

namespace prst_fuzz {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool FourDigits(const std::string& in) {
  return in.size() >= 4 && IsDigit(in[0]) && IsDigit(in[1]) && IsDigit(in[2]) &&
         IsDigit(in[3]);
}

// BARR spool with 1-byte fields: 'v', two free bytes, a last header byte
// that is not 0xFF.
inline void ShapeBarrNarrow(std::string* in) {
  if (in->size() < 4) in->resize(4, '\0');
  (*in)[0] = 'v';
  if ((*in)[3] == '\xFF') (*in)[3] = '\xFE';
}

// BARR spool with 2-byte fields: the last header byte is 0xFF.
inline void ShapeBarrWide(std::string* in) {
  if (in->size() < 4) in->resize(4, '\0');
  (*in)[0] = 'v';
  (*in)[3] = '\xFF';
}

// Fixed-133: 'N', which is also the first record's control byte.
inline void ShapeFixed133(std::string* in) {
  if (in->empty()) in->push_back('N');
  (*in)[0] = 'N';
}

// Burroughs: four digits; a byte that is no digit becomes one.
inline void ShapeBurroughs(std::string* in) {
  if (in->size() < 4) in->resize(4, '0');
  for (int i = 0; i < 4; i++) {
    char& c = (*in)[i];
    if (!IsDigit(c)) c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
  }
}

// ANSI: '1' not followed by three more digits.
inline void ShapeAnsi(std::string* in) {
  if (in->empty()) in->push_back('1');
  (*in)[0] = '1';
  if (FourDigits(*in)) (*in)[3] = static_cast<char>((*in)[3] ^ 0x40);
}

// Plain text: the first byte turns away from every other kind.
inline void ShapePlain(std::string* in) {
  if (in->empty()) return;
  char c = (*in)[0];
  if (c == 'v' || c == 'N' || c == '1' || FourDigits(*in))
    (*in)[0] = static_cast<char>(c ^ 0x80);
}

inline Program Spool2rec(bool controlByte, bool lengthFieldRecords) {
  return Program{"spool2rec", spool2rec::PrstMain, controlByte, lengthFieldRecords,
                 prst::kFailureLineSpool, false};
}

}  // namespace prst_fuzz

#endif  // FUZZ_SPOOL2REC_KINDS_H_
