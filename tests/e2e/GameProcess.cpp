/*
 * Starts the game binary as a child process, feeds it a script and collects its output and exit
 * status. RunGame does this in one blocking call through files, while GameSession keeps two pipes
 * open so that a test can write and read in turn, with standard error going to a temporary file.
 * Both report a signal as 128 plus its number, and 127 when the binary could not be started. A
 * session ends in Finish, which Kill and the destructor also go through.
 */
#include "GameProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "support/TempDir.h"

namespace tilvane::testing {

std::vector<std::string> ProcessResult::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  // A newline at the end adds no empty entry: "a\nb\n" gives two lines, and empty output gives
  // none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

namespace {

// In the child, before exec: the test's own settings over those it inherited.
void SetEnvironment(const std::vector<std::string>& environment) {
  // putenv keeps the pointer and makes no copy, so the strings must stay alive until exec replaces
  // the process.
  for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
}

}  // namespace

ProcessResult RunGame(const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::string>& environment) {
  TempDir dir("tilvane-e2e");
  const auto inPath = dir.Path() / "in.txt", outPath = dir.Path() / "out.txt", errPath = dir.Path() / "err.txt";
  // The temporary stream is closed at the end of this statement, so the whole script is on disk
  // before the child opens it.
  std::ofstream(inPath) << input;
  std::fflush(nullptr);  // or the child repeats what the test printed so far
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    freopen(inPath.c_str(), "r", stdin);
    freopen(outPath.c_str(), "w", stdout);
    freopen(errPath.c_str(), "w", stderr);
    SetEnvironment(environment);
    std::vector<std::string> all{TILVANE_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when exec failed. _exit skips the exit handlers and stream buffers that the
    // child copied from the test process.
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

GameSession::GameSession(const std::vector<std::string>& args, unsigned asUser,
                         const std::vector<std::string>& environment) {
  // A game that stopped makes a write fail, not end the tests.
  std::signal(SIGPIPE, SIG_IGN);
  // mkstemp writes the chosen name over the X characters, so this must be a writable array.
  char pattern[] = "/tmp/tilvane-e2e-err-XXXXXX";
  const int errFile = mkstemp(pattern);
  if (errFile < 0) throw std::runtime_error("mkstemp failed");
  _errPath = pattern;
  int toGame[2];
  int fromGame[2];
  if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("pipe failed");
  std::fflush(nullptr);
  _pid = fork();
  if (_pid < 0) throw std::runtime_error("fork failed");
  if (_pid == 0) {
    dup2(toGame[0], 0);
    dup2(fromGame[1], 1);
    dup2(errFile, 2);
    // The game must not keep the write end of its own input, or it would never see the end of the
    // script.
    for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1], errFile}) close(fd);
    // The group is changed first, because the right to change it is gone once the user is no
    // longer root.
    if (asUser != 0 && geteuid() == 0 && (setgid(asUser) != 0 || setuid(asUser) != 0)) _exit(126);
    SetEnvironment(environment);
    std::vector<std::string> all;
    // TILVANE_E2E_WRAP runs the game under another program ("/usr/bin/valgrind --tool=none -q"), to see a
    // test through the game as slow as a sanitised build.
    if (const char* wrap = std::getenv("TILVANE_E2E_WRAP")) {
      std::istringstream words(wrap);
      for (std::string word; words >> word;) all.push_back(word);
    }
    all.push_back(TILVANE_GAME_BINARY);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv does not search PATH, so the first word of a wrapper has to be a path. The game binary
    // and its arguments follow as the wrapper's own arguments.
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(toGame[0]);
  close(fromGame[1]);
  close(errFile);
  _in = toGame[1];
  _out = fromGame[0];
}

GameSession::~GameSession() {
  if (_pid > 0) Finish();
}

void GameSession::Send(const std::string& line) {
  const std::string text = line + "\n";
  if (write(_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) throw std::runtime_error("the game no longer reads its script: it has ended");
}

// One read can bring several lines or part of one, so the rest waits in _buffer: "a\nb" returns
// "a" and keeps "b" until more arrives.
std::string GameSession::ReadLine() {
  for (;;) {
    const auto end = _buffer.find('\n');
    if (end != std::string::npos) {
      std::string line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t got = read(_out, chunk, sizeof chunk);
    if (got <= 0) return std::exchange(_buffer, {});
    _buffer.append(chunk, static_cast<std::size_t>(got));
  }
}

ProcessResult GameSession::Kill() {
  if (_pid > 0) ::kill(_pid, SIGKILL);
  return Finish();
}

ProcessResult GameSession::Finish() {
  ProcessResult result;
  if (_pid <= 0) return result;
  // Closing the input comes first, so a game waiting for commands sees the end. The output is then
  // drained before waitpid, since a game blocked on a full pipe would never exit.
  close(_in);
  std::string rest;
  for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) rest += line + "\n";
  close(_out);
  int status = 0;
  waitpid(_pid, &status, 0);
  // Marks the session as ended: a second Finish returns an empty result with exit code -1, and the
  // destructor does nothing.
  _pid = -1;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = rest;
  std::stringstream err;
  err << std::ifstream(_errPath).rdbuf();
  result.err = err.str();
  std::remove(_errPath.c_str());
  return result;
}

}  // namespace tilvane::testing
