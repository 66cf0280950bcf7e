// Running a built program as a real process.
#ifndef TESTS_SUPPORT_PROCESS_H_
#define TESTS_SUPPORT_PROCESS_H_

#include <string>
#include <vector>

namespace testing_support {

struct ProcessSpec {
  std::string program;             // a name under the build's bin directory
  std::vector<std::string> args;   // arguments after the program name
  std::string input;               // standard input bytes
  bool stdinIsDirectory = false;   // standard input a directory: reads fail
  std::string stdoutPath;          // when set, standard output goes here (/dev/full)
};

struct ProcessResult {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal number
};

ProcessResult RunProcess(const ProcessSpec& spec);

std::string ProgramPath(const std::string& program);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROCESS_H_
