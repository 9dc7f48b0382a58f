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

// `environment` holds NAME=VALUE settings added to the game's environment (a test that follows the intro before
// the first level sets TILVANE_SKIP_INTRO=0 over the suites' 1).
ProcessResult RunGame(const std::vector<std::string>& args, const std::string& input = "",
                      const std::vector<std::string>& environment = {});

// Runs the game with a script fed line by line, for tests that need it running while they act.
class GameSession {
 public:
  // `asUser`: when the tests run as root, the game runs as this uid (0: as the tests do).
  explicit GameSession(const std::vector<std::string>& args, unsigned asUser = 0,
                       const std::vector<std::string>& environment = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  void Send(const std::string& line);
  // The next line of standard output; empty when the game ended.
  std::string ReadLine();
  // Closes the script and waits: the exit status and standard error.
  ProcessResult Finish();
  // Ends the game at once with SIGKILL, wherever it is, and waits as Finish does.
  ProcessResult Kill();

 private:
  int _pid = -1;
  int _in = -1;
  int _out = -1;
  std::string _errPath;
  std::string _buffer;
};

}  // namespace tilvane::testing
