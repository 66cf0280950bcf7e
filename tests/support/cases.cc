/*
 * Reads the .cases files described in cases.h into Case records for runs of the real programs.
 * LoadCases takes every ".cases" file in a directory and sorts the paths so the order is stable;
 * LoadFile appends each file's cases in line order. LoadFile gathers the "key: value" lines of the
 * current case, and its finish lambda converts them into a Case when the next "case:" or
 * "program:" line, or the end of the file, arrives.
 */
#include "support/cases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/bytes.h"

namespace testing_support {

namespace {

// Strips leading blanks and tabs and trailing blanks, tabs and CR, so files with CR LF line ends
// read the same; a line of only blanks gives "".
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

void LoadFile(const std::string& path, std::vector<Case>* cases) {
  std::ifstream f(path);
  std::string program;
  std::vector<std::pair<std::string, std::string>> fields;  // of the current case
  int caseLine = 0;
  int lineNo = 0;

  // Fields are converted only here, after continuation lines have been appended. A conversion
  // error is rethrown with the file and the case's line. With no pending fields nothing happens.
  // For a repeated key the later value wins, except args, which accumulate.
  auto finish = [&]() {
    if (fields.empty()) return;
    Case c;
    c.file = std::filesystem::path(path).filename();
    c.line = caseLine;
    c.spec.program = program;
    for (auto& [key, value] : fields) {
      try {
        if (key == "case") c.name = value;
        else if (key == "in") c.spec.input = Bytes(value);
        else if (key == "out") c.out = Bytes(value);
        else if (key == "err") c.err = Bytes(value);
        else if (key == "exit") c.exit = std::stoi(value);
        else if (key == "stdout") c.spec.stdoutPath = value;
        else if (key == "stdin") c.spec.stdinIsDirectory = (value == "directory");
        else if (key == "args") {
          std::istringstream words(value);
          std::string w;
          while (words >> w) c.spec.args.push_back(w);
        } else {
          throw std::invalid_argument(std::string("unknown field ").append(key));
        }
      } catch (const std::exception& e) {
        throw std::runtime_error(path + ":" + std::to_string(caseLine) + ": " + e.what());
      }
    }
    if (program.empty())
      throw std::runtime_error(path + ": no program: line before the cases");
    cases->push_back(std::move(c));
    fields.clear();
  };

  std::string line;
  while (std::getline(f, line)) {
    lineNo++;
    // '#' starts a comment only in the first column.
    if (line.empty() || Trim(line).empty() || line[0] == '#') continue;
    // A leading blank or tab continues the last field, joined with one space, so a long hex value
    // can span several lines.
    if (line[0] == ' ' || line[0] == '\t') {
      if (fields.empty()) throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": stray continuation");
      fields.back().second.append(" ").append(Trim(line));
      continue;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos)
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": field: value expected");
    std::string key = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    // A program line closes the pending case and applies to every case after it.
    if (key == "program") {
      finish();
      program = value;
      continue;
    }
    if (key == "case") {
      finish();
      caseLine = lineNo;
    }
    fields.emplace_back(key, value);
  }
  finish();
}

}  // namespace

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.file << ":" << c.line << " " << c.name;
}

std::vector<Case> LoadCases(const std::string& directory) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().extension() == ".cases") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Case> cases;
  for (const std::string& file : files) LoadFile(file, &cases);
  return cases;
}

}  // namespace testing_support
