// Running one program the way a user does: input file on standard input,
// output to /dev/null (or a pipe), timed from fork to wait4.
#ifndef BENCH_LAUNCH_H_
#define BENCH_LAUNCH_H_

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

namespace bench {

struct Launch {
  std::vector<std::string> argv;  // argv[0] without '/' is looked up in PATH
  std::string input;              // the file on standard input
  int stdoutFd = -1;              // -1: /dev/null
  std::string stderrFile;         // empty: /dev/null
};

struct RunResult {
  int exitStatus = -1;  // the exit status, or 128 + signal
  double seconds = 0;   // wall time
  long peakRssKiB = 0;  // ru_maxrss of the child
};

// Starts the program and returns at once; Finish waits for it.
struct Started {
  pid_t pid = -1;
  timespec start{};
};
Started Start(const Launch& launch);
RunResult Finish(const Started& started);

inline RunResult Run(const Launch& launch) { return Finish(Start(launch)); }

}  // namespace bench

#endif  // BENCH_LAUNCH_H_
