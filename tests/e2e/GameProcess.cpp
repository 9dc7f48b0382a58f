#include "GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/TempDir.h"

namespace tilvane::testing {

std::vector<std::string> ProcessResult::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ProcessResult RunGame(const std::vector<std::string>& args, const std::string& input) {
  TempDir dir("tilvane-e2e");
  const auto inPath = dir.Path() / "in.txt", outPath = dir.Path() / "out.txt", errPath = dir.Path() / "err.txt";
  std::ofstream(inPath) << input;
  std::fflush(nullptr);  // or the child repeats what the test printed so far
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    freopen(inPath.c_str(), "r", stdin);
    freopen(outPath.c_str(), "w", stdout);
    freopen(errPath.c_str(), "w", stderr);
    std::vector<std::string> all{TILVANE_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::stringstream out, err;
  out << std::ifstream(outPath).rdbuf();
  err << std::ifstream(errPath).rdbuf();
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace tilvane::testing
