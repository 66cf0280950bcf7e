// bench_input KIND MIB [FILE]: writes one benchmark input of at least MIB
// MiB to FILE (or standard output) and tells on standard error how many
// records converting it gives. bench_input --list names the kinds.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "inputs.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const bench::InputKind& kind : bench::InputKinds()) {
      std::printf("%-10s %-10s %s\n", kind.name, kind.program, kind.description);
    }
    return 0;
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: bench_input KIND MIB [FILE] | --list\n");
    return 2;
  }
  const bench::InputKind* kind = bench::FindInputKind(argv[1]);
  char* end = nullptr;
  double mib = std::strtod(argv[2], &end);
  if (kind == nullptr || *end != '\0' || !(mib > 0)) {
    std::fprintf(stderr, "bench_input: unknown kind or bad size\n");
    return 2;
  }
  int fd = 1;
  if (argc == 4) {
    fd = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
      std::perror(argv[3]);
      return 2;
    }
  }
  bench::Expected expected;
  uint64_t size = 0;
  {
    bench::InputWriter out(fd);
    expected = kind->generate(out, static_cast<uint64_t>(mib * 1024 * 1024));
    out.Flush();
    size = out.size();
  }
  std::fprintf(stderr, "%s: %llu bytes, %llu records, %llu message lines\n",
               kind->name, static_cast<unsigned long long>(size),
               static_cast<unsigned long long>(expected.records),
               static_cast<unsigned long long>(expected.messageLines));
  if (fd != 1 && ::close(fd) != 0) {
    std::perror(argv[3]);
    return 2;
  }
  return 0;
}
