/*
 * Feed keeps its state across calls, so headers and bodies split between pipe reads still parse.
 */
#include "record_check.h"

namespace bench {

void RecordCheck::Feed(const uint8_t* p, size_t n) {
  bytes_ += n;
  while (n > 0) {
    if (left_ > 0) {
      size_t skip = left_ < n ? static_cast<size_t>(left_) : n;
      left_ -= skip;
      p += skip;
      n -= skip;
      continue;
    }
    if (headerBytes_ == 0) {
      high_ = *p;
      headerBytes_ = 1;
    } else {
      // A length of 0 counts an empty record.
      left_ = high_ * 256u + *p;
      headerBytes_ = 0;
      records_++;
    }
    p++;
    n--;
  }
}

}  // namespace bench
