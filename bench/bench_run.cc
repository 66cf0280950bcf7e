// bench_run: times each program on its generated inputs against
// `tr '\r' '\n'` on the same file, and prints the table of the README.
//
//   bench_run --bin DIR [--work DIR] [--size MIB] [--runs N] [--keep]
//             [--kinds plain,ansi,...]
//
// For each input kind it writes a --size MiB and a 16 MiB input into the
// work directory, converts the large one once through a pipe to check the
// result (exit status 0, the expected number of records, a record stream
// that ends at a record boundary, the expected messages), then times the
// program and tr, alternating, best of --runs, both reading the file on
// standard input and writing to /dev/null. Peak RSS is taken at both sizes
// to show that memory does not grow with the input. The inputs are removed
// afterwards unless --keep is given; kept inputs are reused by later runs.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "inputs.h"
#include "launch.h"
#include "record_check.h"
#include "table.h"

namespace bench {
namespace {

// Bump when a generator changes, so that kept inputs are made anew.
constexpr int kInputVersion = 1;

struct Options {
  std::string binDir;
  std::string workDir = "/tmp/prst-bench";
  unsigned sizeMiB = 256;
  unsigned runs = 5;
  bool keep = false;
  std::vector<std::string> kinds;
};

struct Input {
  std::string path;
  uint64_t bytes = 0;
  Expected expected;
};

struct Generated {
  Expected expected;
  uint64_t bytes = 0;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: bench_run --bin DIR [--work DIR] [--size MIB] [--runs N]"
               " [--keep] [--kinds a,b,...]\n");
  std::exit(2);
}

unsigned PositiveNumber(const char* text) {
  char* end = nullptr;
  unsigned long n = std::strtoul(text, &end, 10);
  if (*end != '\0' || n == 0 || n > 65536) Usage();
  return static_cast<unsigned>(n);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--keep") {
      options.keep = true;
    } else if (arg == "--bin" && hasValue) {
      options.binDir = argv[++i];
    } else if (arg == "--work" && hasValue) {
      options.workDir = argv[++i];
    } else if (arg == "--size" && hasValue) {
      options.sizeMiB = PositiveNumber(argv[++i]);
    } else if (arg == "--runs" && hasValue) {
      options.runs = PositiveNumber(argv[++i]);
    } else if (arg == "--kinds" && hasValue) {
      std::stringstream list(argv[++i]);
      for (std::string name; std::getline(list, name, ',');) {
        if (FindInputKind(name) == nullptr) {
          std::fprintf(stderr, "bench_run: no input kind '%s'\n", name.c_str());
          std::exit(2);
        }
        options.kinds.push_back(name);
      }
    } else {
      Usage();
    }
  }
  if (options.binDir.empty()) Usage();
  return options;
}

bool Wanted(const Options& options, const InputKind& kind) {
  return options.kinds.empty() ||
         std::find(options.kinds.begin(), options.kinds.end(), kind.name) !=
             options.kinds.end();
}

uint64_t FileSize(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// A kept input is reused when its note says it was made by this version of
// the generators and the file still has its size.
bool ReuseKept(Input& input) {
  std::ifstream note(input.path + ".expect");
  int version = 0;
  uint64_t bytes = 0;
  if (!(note >> version >> bytes >> input.expected.records >>
        input.expected.messageLines)) {
    return false;
  }
  if (version != kInputVersion || bytes != FileSize(input.path)) return false;
  input.bytes = bytes;
  return true;
}

// The generators run in a child process: the text pools they build would
// otherwise stay in this process, and a child forked from it starts with
// their pages, which its peak RSS then counts even after exec.
Generated GenerateInChild(const InputKind& kind, uint64_t targetBytes,
                          const std::string& path) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    std::perror("bench_run: pipe");
    std::exit(2);
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    std::perror("bench_run: fork");
    std::exit(2);
  }
  if (pid == 0) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
      std::perror(path.c_str());
      _exit(2);
    }
    Generated generated;
    {
      InputWriter out(fd);
      generated.expected = kind.generate(out, targetBytes);
      out.Flush();
      generated.bytes = out.size();
    }
    if (::close(fd) != 0 ||
        ::write(fds[1], &generated, sizeof generated) != sizeof generated) {
      _exit(2);
    }
    _exit(0);
  }
  ::close(fds[1]);
  Generated generated;
  ssize_t n = ::read(fds[0], &generated, sizeof generated);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (n != sizeof generated || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_run: cannot generate %s\n", path.c_str());
    std::exit(2);
  }
  return generated;
}

Input MakeInput(const InputKind& kind, unsigned mib, const Options& options) {
  Input input;
  input.path = options.workDir + "/" + kind.name + "-" + std::to_string(mib) + "M.in";
  if (options.keep && ReuseKept(input)) return input;
  auto begin = std::chrono::steady_clock::now();
  Generated generated = GenerateInChild(kind, uint64_t{mib} << 20, input.path);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  input.bytes = generated.bytes;
  input.expected = generated.expected;
  std::fprintf(stderr, "  generated %s (%u MiB) in %.2f s\n", input.path.c_str(),
               mib, took.count());
  if (options.keep) {
    std::ofstream note(input.path + ".expect");
    note << kInputVersion << ' ' << input.bytes << ' ' << input.expected.records
         << ' ' << input.expected.messageLines << '\n';
  }
  return input;
}

void RemoveInput(const Input& input) {
  ::unlink(input.path.c_str());
  ::unlink((input.path + ".expect").c_str());
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The messages of a failed run on one line, shortened.
std::string Summary(const std::string& messages) {
  std::string text;
  std::stringstream lines(messages);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (!text.empty()) text += " / ";
    text += line;
  }
  if (text.size() > 100) text = text.substr(0, 100) + "...";
  return text;
}

// Converts the input once, through a pipe, and says what is wrong with the
// result; empty when nothing is.
std::string CheckConversion(const std::string& program, const Input& input,
                            const Options& options) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    std::perror("bench_run: pipe");
    std::exit(2);
  }
  Launch launch;
  launch.argv = {program};
  launch.input = input.path;
  launch.stdoutFd = fds[1];
  launch.stderrFile = options.workDir + "/stderr.txt";
  Started started = Start(launch);
  ::close(fds[1]);
  RecordCheck check;
  std::vector<uint8_t> buffer(256 * 1024);
  for (;;) {
    ssize_t n = ::read(fds[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    check.Feed(buffer.data(), static_cast<size_t>(n));
  }
  ::close(fds[0]);
  RunResult result = Finish(started);
  std::string messages = ReadFile(launch.stderrFile);
  ::unlink(launch.stderrFile.c_str());
  auto messageLines = static_cast<uint64_t>(std::count(messages.begin(), messages.end(), '\n'));

  char text[256];
  if (result.exitStatus != 0) {
    std::snprintf(text, sizeof text, "exit %d: %s", result.exitStatus,
                  Summary(messages).c_str());
  } else if (!check.complete()) {
    std::snprintf(text, sizeof text, "output ends inside a record");
  } else if (check.records() != input.expected.records) {
    std::snprintf(text, sizeof text, "%llu records, expected %llu",
                  static_cast<unsigned long long>(check.records()),
                  static_cast<unsigned long long>(input.expected.records));
  } else if (messageLines != input.expected.messageLines) {
    std::snprintf(text, sizeof text, "%llu message lines, expected %llu: %s",
                  static_cast<unsigned long long>(messageLines),
                  static_cast<unsigned long long>(input.expected.messageLines),
                  Summary(messages).c_str());
  } else {
    return "";
  }
  return text;
}

// Runs the program (and tr, when trSeconds is given) `runs` times on the
// input; keeps the best times and the highest peak RSS. Empty when every
// run of the program exited with 0.
std::string TimeRuns(const std::string& program, const Input& input,
                     unsigned runs, double* seconds, double* trSeconds,
                     long* peakRssKiB) {
  Launch launch;
  launch.argv = {program};
  launch.input = input.path;
  Launch tr;
  tr.argv = {"tr", "\r", "\n"};
  tr.input = input.path;
  *seconds = 1e30;
  if (trSeconds != nullptr) *trSeconds = 1e30;
  *peakRssKiB = 0;
  for (unsigned i = 0; i < runs; i++) {
    RunResult result = Run(launch);
    if (result.exitStatus != 0) return "exit " + std::to_string(result.exitStatus);
    *seconds = std::min(*seconds, result.seconds);
    *peakRssKiB = std::max(*peakRssKiB, result.peakRssKiB);
    if (trSeconds == nullptr) continue;
    RunResult trResult = Run(tr);
    if (trResult.exitStatus != 0) {
      std::fprintf(stderr, "bench_run: tr failed with exit %d\n", trResult.exitStatus);
      std::exit(2);
    }
    *trSeconds = std::min(*trSeconds, trResult.seconds);
  }
  return "";
}

Row MeasureKind(const InputKind& kind, const Options& options) {
  Row row;
  row.kind = &kind;
  std::string program = options.binDir + "/" + kind.program;
  if (::access(program.c_str(), X_OK) != 0) {
    row.skipped = true;
    row.problem = std::string("skipped: no ") + kind.program + " binary";
    return row;
  }
  std::fprintf(stderr, "%s (%s)\n", kind.name, kind.program);
  unsigned smallMiB = std::min(kSmallMiB, options.sizeMiB);
  Input full = MakeInput(kind, options.sizeMiB, options);
  row.mib = static_cast<double>(full.bytes) / (1024.0 * 1024.0);
  row.problem = CheckConversion(program, full, options);
  if (row.problem.empty()) {
    row.problem = TimeRuns(program, full, options.runs, &row.seconds,
                           &row.trSeconds, &row.rssFullKiB);
  }
  if (!options.keep) RemoveInput(full);
  if (row.problem.empty()) {
    Input small = MakeInput(kind, smallMiB, options);
    double unused = 0;
    row.problem = CheckConversion(program, small, options);
    if (row.problem.empty()) {
      row.problem = TimeRuns(program, small, options.runs, &unused, nullptr,
                             &row.rssSmallKiB);
    }
    if (!options.keep) RemoveInput(small);
  }
  return row;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  Options options = ParseOptions(argc, argv);
  if (::mkdir(options.workDir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::perror(options.workDir.c_str());
    return 2;
  }
  std::vector<Row> rows;
  bool failed = false;
  for (const InputKind& kind : InputKinds()) {
    if (!Wanted(options, kind)) continue;
    rows.push_back(MeasureKind(kind, options));
    failed = failed || (!rows.back().skipped && !rows.back().problem.empty());
  }
  if (!options.keep) ::rmdir(options.workDir.c_str());
  PrintTable(rows, options.sizeMiB, options.runs);
  return failed ? 1 : 0;
}
