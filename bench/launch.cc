/*
 * Runs one child per launch: Start forks and sets up standard error, input and output before exec.
 * Finish reaps it with wait4 for wall time, peak RSS and exit status. Each Start needs a Finish on
 * its Started.
 */
#include "launch.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

[[noreturn]] void ChildFails(const char* what) {
  std::fprintf(stderr, "bench: %s: %s\n", what, std::strerror(errno));
  // _exit skips the stdio buffers and exit handlers that the child copied from the parent.
  _exit(127);
}

void Redirect(const char* path, int flags, int target) {
  int fd = ::open(path, flags, 0644);
  if (fd < 0) ChildFails(path);
  if (::dup2(fd, target) < 0) ChildFails("dup2");
  ::close(fd);
}

double Elapsed(const timespec& from, const timespec& to) {
  return static_cast<double>(to.tv_sec - from.tv_sec) +
         static_cast<double>(to.tv_nsec - from.tv_nsec) * 1e-9;
}

}  // namespace

Started Start(const Launch& launch) {
  // Everything the child needs is built before the fork.
  std::vector<char*> argv;
  for (const std::string& arg : launch.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const char* errPath = launch.stderrFile.empty() ? "/dev/null" : launch.stderrFile.c_str();

  Started started;
  // The clock starts before fork, so the time includes fork, exec and startup.
  clock_gettime(CLOCK_MONOTONIC, &started.start);
  started.pid = ::fork();
  if (started.pid < 0) {
    std::perror("bench: fork");
    std::exit(2);
  }
  if (started.pid == 0) {
    Redirect(errPath, O_WRONLY | O_CREAT | O_TRUNC, 2);
    Redirect(launch.input.c_str(), O_RDONLY, 0);
    if (launch.stdoutFd >= 0) {
      if (::dup2(launch.stdoutFd, 1) < 0) ChildFails("dup2");
    } else {
      Redirect("/dev/null", O_WRONLY, 1);
    }
    ::execvp(argv[0], argv.data());
    ChildFails(argv[0]);
  }
  return started;
}

RunResult Finish(const Started& started) {
  RunResult result;
  int status = 0;
  rusage usage{};
  while (::wait4(started.pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("bench: wait4");
      std::exit(2);
    }
  }
  timespec end{};
  clock_gettime(CLOCK_MONOTONIC, &end);
  result.seconds = Elapsed(started.start, end);
  result.peakRssKiB = usage.ru_maxrss;
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // A killed child reports 128 plus the signal, so SIGKILL (9) gives 137.
    result.exitStatus = 128 + WTERMSIG(status);
  }
  return result;
}

}  // namespace bench
