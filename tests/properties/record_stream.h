// The record stream every program writes: a 2-byte big-endian length that
// counts the bytes after it, then those bytes, record after record, with
// nothing between them and nothing after the last.
//
// Header-only, so that the fuzz targets check the same shape as the tests.
#ifndef TESTS_PROPERTIES_RECORD_STREAM_H_
#define TESTS_PROPERTIES_RECORD_STREAM_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace record_stream {

enum class Shape {
  kExact,     // every length field matches the bytes after it, up to the end
  kLastCut,   // as kExact, but the last record is shorter than its field
              // says: its input ended inside it
  kMalformed, // a lone byte at the end where a length field should start
};

struct Split {
  Shape shape = Shape::kExact;
  std::vector<std::string_view> records;  // the bytes after each length field
};

inline Split SplitRecords(std::string_view out) {
  Split s;
  size_t pos = 0;
  while (pos < out.size()) {
    if (out.size() - pos < 2) {
      s.shape = Shape::kMalformed;
      return s;
    }
    size_t length = static_cast<size_t>(static_cast<unsigned char>(out[pos])) << 8 |
                    static_cast<unsigned char>(out[pos + 1]);
    pos += 2;
    if (out.size() - pos < length) {
      s.records.push_back(out.substr(pos));
      s.shape = Shape::kLastCut;
      return s;
    }
    s.records.push_back(out.substr(pos, length));
    pos += length;
  }
  return s;
}

}  // namespace record_stream

#endif  // TESTS_PROPERTIES_RECORD_STREAM_H_
