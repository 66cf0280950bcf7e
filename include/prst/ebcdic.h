// The ASCII-to-EBCDIC table that every program carries.
#ifndef PRST_EBCDIC_H_
#define PRST_EBCDIC_H_

#include <cstdint>

namespace prst {

// Indexed by a byte value taken as unsigned; every entry lies in 0x00-0xFE.
// Code page 037 for 0x00-0x7F except at eight places, and values of the
// family's own for 0x80-0xFF. Not one-to-one.
extern const int16_t toEBCDIC[256];

}  // namespace prst

#endif  // PRST_EBCDIC_H_
