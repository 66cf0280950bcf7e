/*
 * Runs the built programs as child processes for tests. RunProcess is a one-shot run: input comes
 * from a temporary file, and output goes to a temporary file or a chosen path that is read back
 * after exit, while standard error is drained through a pipe. PipedProcess keeps a child alive so
 * a test can feed input and read output and error step by step under timeouts, then call Wait. Its
 * destructor kills a child not yet waited for and removes the temporary files.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

std::string TempFile(const std::string& contents) {
  // mkstemp replaces the X's in place, so path then names the created file; short writes repeat
  // until all of contents is written.
  char path[] = "/tmp/prst-test-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  size_t done = 0;
  while (done < contents.size()) {
    ssize_t n = write(fd, contents.data() + done, contents.size() - done);
    if (n <= 0) throw std::runtime_error("write failed");
    done += static_cast<size_t>(n);
  }
  close(fd);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::string out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened reads as empty.
  if (!f) return out;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

using Clock = std::chrono::steady_clock;

// 0 once the deadline has passed; a deadline of Clock::time_point::max()
// gives the longest wait poll() takes.
int MillisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX));
}

// Reads what one poll finds on fd into *text. False at the end of the pipe or
// when the deadline has passed.
bool ReadSome(int fd, std::string* text, size_t limit, Clock::time_point deadline) {
  struct pollfd p = {fd, POLLIN, 0};
  if (poll(&p, 1, MillisecondsLeft(deadline)) <= 0) return false;
  char buf[65536];
  // The limit caps the read, so ReadOutput never takes more than the bytes still wanted.
  size_t want = limit < sizeof buf ? limit : sizeof buf;
  ssize_t n = read(fd, buf, want);
  if (n <= 0) return false;
  text->append(buf, static_cast<size_t>(n));
  return true;
}

void CloseFd(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

// The child's side of a start: the three streams in place, SIGPIPE at its
// default as under a shell, then the program. Never returns.
[[noreturn]] void ExecProgram(const std::string& path, char* const argv[], int in, int out,
                              int err) {
  // In the child, a failed open shows as exit status 120 and a failed execv as 121.
  if (in < 0 || out < 0 || err < 0) _exit(120);
  signal(SIGPIPE, SIG_DFL);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  execv(path.c_str(), argv);
  _exit(121);
}

// Exit status, or 128 + the signal number, as a shell shows it.
int ExitStatus(int wstatus) {
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

}  // namespace

std::string ProgramPath(const std::string& program) {
  return std::string(PRST_BIN_DIR) + "/" + program;
}

ProcessResult RunProcess(const ProcessSpec& spec) {
  std::string inPath = TempFile(spec.input);
  std::string outPath = TempFile("");
  std::string path = ProgramPath(spec.program);
  std::vector<char*> argv;
  argv.push_back(path.data());
  // argv points into path and spec.args, which stay alive across the fork; argv[0] is the full
  // path.
  for (const std::string& a : spec.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Standard error is a pipe, so that a limit on the output file size
  // leaves the messages whole.
  int errPipe[2];
  // O_CLOEXEC closes both original pipe ends at exec, so the child keeps only the copy it gets as
  // fd 2.
  if (pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int in = spec.stdinIsDirectory ? open("/tmp", O_RDONLY | O_DIRECTORY)
                                   : open(inPath.c_str(), O_RDONLY);
    const std::string& target = spec.stdoutPath.empty() ? outPath : spec.stdoutPath;
    // Without O_CREAT the target must already exist, which holds for the temporary file and for
    // device paths such as /dev/full.
    int out = open(target.c_str(), O_WRONLY | O_TRUNC);
    if (spec.outputSizeLimit != ProcessSpec::kNoLimit) {
      // A write past the limit fails with EFBIG instead of a signal.
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit rl{static_cast<rlim_t>(spec.outputSizeLimit),
                       static_cast<rlim_t>(spec.outputSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &rl);
    }
    ExecProgram(path, argv.data(), in, out, errPipe[1]);
  }
  // The parent must close its write end, or the read loop would never see the end of the pipe.
  close(errPipe[1]);
  ProcessResult result;
  Clock::time_point never = Clock::time_point::max();
  // Standard error is read to its end before waitpid, so a child blocked on a full pipe cannot
  // stall the test.
  while (ReadSome(errPipe[0], &result.err, 65536, never)) {
  }
  close(errPipe[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  result.status = ExitStatus(wstatus);
  result.out = ReadFile(outPath);
  unlink(inPath.c_str());
  unlink(outPath.c_str());
  return result;
}

PipedProcess::PipedProcess(const Options& options) {
  // The test writes to a pipe the program may have closed: that must be an
  // error return here, not a signal.
  signal(SIGPIPE, SIG_IGN);
  int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
  // Close-on-exec: the program keeps only the ends it gets as 0, 1 and 2.
  if ((options.stdinPipe && pipe2(inPipe, O_CLOEXEC) != 0) ||
      (options.stdoutPipe && pipe2(outPipe, O_CLOEXEC) != 0) ||
      (options.stderrPipe && pipe2(errPipe, O_CLOEXEC) != 0))
    throw std::runtime_error("pipe failed");
  if (!options.stdinPipe) inPath_ = TempFile(options.input);
  if (!options.stdoutPipe) outPath_ = TempFile("");
  if (!options.stderrPipe) errPath_ = TempFile("");
  std::string path = ProgramPath(options.program);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A failed open gives -1 here, which ExecProgram turns into exit status 120.
    int in = options.stdinPipe ? inPipe[0] : open(inPath_.c_str(), O_RDONLY);
    int out = options.stdoutPipe ? outPipe[1] : open(outPath_.c_str(), O_WRONLY | O_TRUNC);
    int err = options.stderrPipe ? errPipe[1] : open(errPath_.c_str(), O_WRONLY | O_TRUNC);
    char* argv[] = {path.data(), nullptr};
    ExecProgram(path, argv, in, out, err);
  }
  // The parent keeps only its own end of each pipe, so the child sees end of input when CloseInput
  // runs and the parent sees end of output when the child exits.
  if (options.stdinPipe) {
    close(inPipe[0]);
    in_ = inPipe[1];
  }
  if (options.stdoutPipe) {
    close(outPipe[1]);
    outPipe_ = outPipe[0];
  }
  if (options.stderrPipe) {
    close(errPipe[1]);
    errPipe_ = errPipe[0];
  }
}

PipedProcess::~PipedProcess() {
  if (pid_ > 0) {
    // A child still running is killed and reaped, so no zombie remains.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  CloseFd(&in_);
  CloseFd(&outPipe_);
  CloseFd(&errPipe_);
  for (const std::string& p : {inPath_, outPath_, errPath_})
    if (!p.empty()) unlink(p.c_str());
}

bool PipedProcess::WriteInput(const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(in_, data.data() + done, data.size() - done);
    // Since SIGPIPE is ignored, a write after the child has closed its input returns false instead
    // of ending the test.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void PipedProcess::CloseInput() { CloseFd(&in_); }

// Returns fewer than n bytes if the pipe ends or the timeout passes first.
std::string PipedProcess::ReadOutput(size_t n, int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string text;
  while (text.size() < n && ReadSome(outPipe_, &text, n - text.size(), deadline)) {
  }
  return text;
}

void PipedProcess::CloseOutput() { CloseFd(&outPipe_); }

// err_ grows across calls, so an until text found earlier returns at once; an empty until reads to
// the end of the pipe or the deadline.
std::string PipedProcess::ReadError(int timeoutMs, const std::string& until) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while ((until.empty() || err_.find(until) == std::string::npos) &&
         ReadSome(errPipe_, &err_, 65536, deadline)) {
  }
  return err_;
}

int PipedProcess::Wait(int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int wstatus = 0;
  int status = -1;
  // Polls every 5 ms instead of blocking, so a hung child is killed at the deadline and -1 is
  // returned.
  for (;;) {
    pid_t r = waitpid(pid_, &wstatus, WNOHANG);
    if (r == pid_) {
      status = ExitStatus(wstatus);
      break;
    }
    if (MillisecondsLeft(deadline) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Clearing pid_ keeps the destructor from killing or waiting again; output and error that went
  // to files are read only now, after the child has ended.
  pid_ = -1;
  if (!outPath_.empty()) out_ = ReadFile(outPath_);
  if (!errPath_.empty()) err_ = ReadFile(errPath_);
  return status;
}

}  // namespace testing_support
