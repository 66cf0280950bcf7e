// Running a built program as a real process.
#ifndef TESTS_SUPPORT_PROCESS_H_
#define TESTS_SUPPORT_PROCESS_H_

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

struct ProcessSpec {
  std::string program;             // a name under the build's bin directory
  std::vector<std::string> args;   // arguments after the program name
  std::string input;               // standard input bytes
  bool stdinIsDirectory = false;   // standard input a directory: reads fail
  std::string stdoutPath;          // when set, standard output goes here (/dev/full)
  // When set, no file the program writes may grow past this many bytes
  // (RLIMIT_FSIZE): the output write that would fails.
  static constexpr size_t kNoLimit = static_cast<size_t>(-1);
  size_t outputSizeLimit = kNoLimit;
};

struct ProcessResult {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal number
};

ProcessResult RunProcess(const ProcessSpec& spec);

std::string ProgramPath(const std::string& program);

// A program running beside the test with pipes on the streams the test wants
// to drive while it runs. Each stream is either a pipe the test holds or a
// file: standard input a file of `input` when stdinPipe is false, standard
// output and standard error files unless their pipes are asked for. The
// program starts with SIGPIPE at its default, as under a shell.
class PipedProcess {
 public:
  struct Options {
    std::string program;
    std::string input;  // standard input bytes when there is no input pipe
    bool stdinPipe = false;
    bool stdoutPipe = false;
    bool stderrPipe = false;
  };

  explicit PipedProcess(const Options& options);
  ~PipedProcess();  // kills the program if it still runs
  PipedProcess(const PipedProcess&) = delete;
  PipedProcess& operator=(const PipedProcess&) = delete;

  // Writes all of data to the input pipe; false when the program has closed it.
  bool WriteInput(const std::string& data);
  void CloseInput();

  // Reads from the output pipe until n bytes have come, the pipe ends or
  // timeoutMs has passed; returns what came.
  std::string ReadOutput(size_t n, int timeoutMs);
  void CloseOutput();

  // Reads from the error pipe until the text read holds `until` (when one is
  // given), the pipe ends or timeoutMs has passed; returns all read so far.
  std::string ReadError(int timeoutMs, const std::string& until = "");

  // Waits up to timeoutMs for the program to end, kills it after that.
  // Returns the exit status, 128 + the signal number, or -1 when it had to be
  // killed. The file streams are read then.
  int Wait(int timeoutMs);
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

 private:
  pid_t pid_ = -1;
  int in_ = -1, outPipe_ = -1, errPipe_ = -1;
  std::string inPath_, outPath_, errPath_;
  std::string out_, err_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROCESS_H_
