/*
 * Turns the byte notation described in bytes.h into raw bytes with a recursive-descent parser, and
 * turns bytes back into spaced hex for readable test failures. Bytes builds one Parser over the
 * text and calls Sequence at the top level. Sequence sends each item to a group, a quoted string
 * or a hex byte, then passes it through Repeat, so a following "*count" multiplies it. Any
 * malformed input ends in Fail, which throws std::invalid_argument giving the offset and the whole
 * text.
 */
#include "support/bytes.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  // Reads items until the end of the text or, inside a group, until the closing parenthesis, which
  // it consumes. A ')' at top level, or an end of text inside a group, throws. For "(0D 0A)*2" the
  // recursive call returns "\r\n" and Repeat doubles it.
  std::string Sequence(bool inGroup) {
    std::string out;
    for (;;) {
      SkipSpace();
      if (i_ == s_.size()) {
        if (inGroup) Fail("unclosed group");
        return out;
      }
      char c = s_[i_];
      if (c == ')') {
        if (!inGroup) Fail("unexpected )");
        i_++;
        return out;
      }
      // The bar only marks record boundaries for a human reader and adds no byte.
      if (c == '|') {
        i_++;
        continue;
      }
      std::string item;
      if (c == '(') {
        i_++;
        item = Sequence(true);
      } else if (c == '"') {
        item = String();
      } else {
        item = HexByte();
      }
      out += Repeat(item);
    }
  }

 private:
  void SkipSpace() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) i_++;
  }

  [[noreturn]] void Fail(const char* what) {
    throw std::invalid_argument(std::string(what) + " at " + std::to_string(i_) +
                                " in: " + std::string(s_));
  }

  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::string HexByte() {
    // Exactly two hex digits are needed, and the character after them must end the token, so "414"
    // throws instead of being read as a byte plus a stray digit; a quote directly after a byte
    // also throws.
    if (i_ + 1 >= s_.size() || HexValue(s_[i_]) < 0 ||
        HexValue(s_[i_ + 1]) < 0)
      Fail("bad hex byte");
    char b = static_cast<char>(HexValue(s_[i_]) * 16 + HexValue(s_[i_ + 1]));
    i_ += 2;
    if (i_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[i_])) &&
        s_[i_] != '*' && s_[i_] != ')' && s_[i_] != '|')
      Fail("hex bytes are two digits");
    return std::string(1, b);
  }

  std::string String() {
    std::string out;
    i_++;  // opening quote
    for (;;) {
      // The escapes follow C, but \x takes exactly two hex digits, so "\x4142" gives 'A' followed
      // by the characters '4' and '2'.
      if (i_ == s_.size()) Fail("unclosed string");
      char c = s_[i_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ == s_.size()) Fail("bad escape");
      char e = s_[i_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'f': out += '\f'; break;
        case '0': out += '\0'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'x': {
          if (i_ + 1 >= s_.size() || HexValue(s_[i_]) < 0 || HexValue(s_[i_ + 1]) < 0)
            Fail("bad \\x escape");
          out += static_cast<char>(HexValue(s_[i_]) * 16 + HexValue(s_[i_ + 1]));
          i_ += 2;
          break;
        }
        default:
          Fail("unknown escape");
      }
    }
  }

  std::string Repeat(const std::string& item) {
    // Only the very next character is checked for '*', so a space before it is not allowed; "41*3"
    // gives "AAA" and a count of zero gives an empty string.
    if (i_ == s_.size() || s_[i_] != '*') return item;
    i_++;
    size_t start = i_;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) i_++;
    if (start == i_) Fail("count expected after *");
    size_t count = std::stoul(std::string(s_.substr(start, i_ - start)));
    std::string out;
    out.reserve(item.size() * count);
    for (size_t k = 0; k < count; k++) out += item;
    return out;
  }

  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace

std::string Bytes(std::string_view notation) { return Parser(notation).Sequence(false); }

std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < bytes.size(); i++) {
    // Each byte becomes two upper-case digits with one space between bytes, so empty input gives
    // "" and "\x00\x04" gives "00 04".
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(bytes[i]));
    if (i) out += ' ';
    out += buf;
  }
  return out;
}

}  // namespace testing_support
