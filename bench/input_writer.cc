/*
 * Empties the buffer into the descriptor on Flush and on destruction, so no generated bytes stay
 * behind.
 */
#include "input_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace bench {

InputWriter::InputWriter(int fd) : fd_(fd), buffer_(new uint8_t[kCapacity]) {}

InputWriter::~InputWriter() { Drain(); }

void InputWriter::Drain() {
  const uint8_t* p = buffer_.get();
  size_t left = pos_;
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes also ends the process, since the loop would otherwise never progress.
    if (n <= 0) {
      std::fprintf(stderr, "bench: cannot write an input file: %s\n",
                   std::strerror(errno));
      std::exit(2);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  drained_ += pos_;
  pos_ = 0;
}

}  // namespace bench
