// A small notation for byte strings in test tables.
//
//   41 42 0D 0A        hexadecimal bytes
//   "AB\r\n"           a C string (\n \r \t \f \0 \\ \" \xHH)
//   41*1020  "ab"*3    an item repeated
//   (0D 0A)*2          a group repeated
//   |                  ignored: separates records for the reader
#ifndef TESTS_SUPPORT_BYTES_H_
#define TESTS_SUPPORT_BYTES_H_

#include <string>
#include <string_view>

namespace testing_support {

// Throws std::invalid_argument on a malformed notation.
std::string Bytes(std::string_view notation);

// Bytes as spaced upper-case hex, "00 04 09 41".
std::string Hex(std::string_view bytes);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_BYTES_H_
