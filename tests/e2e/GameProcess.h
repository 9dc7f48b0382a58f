// Runs the game binary as a child process with a script on its standard input.
#pragma once
#include <string>
#include <vector>

namespace tilvane::testing {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> Lines() const;
};

ProcessResult RunGame(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace tilvane::testing
