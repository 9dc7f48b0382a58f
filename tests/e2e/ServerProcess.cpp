/*
 * Forks and executes the server, learns its port from the line it prints on a pipe, and keeps its
 * errors in a temporary file to quote if the start fails. Stopping also reaps the child, and the
 * destructor relies on that before it removes the file.
 */
#include "ServerProcess.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tilvane::testing {

namespace {

constexpr const char* kListening = "tilvane-server listening on 127.0.0.1:";
constexpr int kStartTimeoutMs = 10000;

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir) {
  char pattern[] = "/tmp/tilvane-server-err-XXXXXX";
  const int errFile = mkstemp(pattern);
  if (errFile < 0) throw std::runtime_error("mkstemp failed");
  _errPath = pattern;
  int fromServer[2];
  if (pipe(fromServer) != 0) throw std::runtime_error("pipe failed");
  const pid_t parent = getpid();
  std::fflush(nullptr);
  _pid = fork();
  if (_pid < 0) throw std::runtime_error("fork failed");
  if (_pid == 0) {
    // A test program that dies takes its server with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would come; a changed parent id
    // reveals that.
    if (getppid() != parent) _exit(126);
    dup2(fromServer[1], 1);
    dup2(errFile, 2);
    for (int fd : {fromServer[0], fromServer[1], errFile}) close(fd);
    if (!assetsDir.empty()) setenv("TILVANE_ASSETS_DIR", assetsDir.c_str(), 1);
    // Port 0 lets the system pick a free port, so servers can run side by side.
    std::vector<std::string> all{TILVANE_SERVER_BINARY, "--port", "0", "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, a server that died early would never show as end of file
  // below.
  close(fromServer[1]);
  close(errFile);

  std::string out;
  pollfd ready{fromServer[0], POLLIN, 0};
  // The line may arrive in pieces, so chunks are gathered until a newline.
  while (out.find('\n') == std::string::npos && poll(&ready, 1, kStartTimeoutMs) > 0) {
    char chunk[256];
    const ssize_t got = read(fromServer[0], chunk, sizeof chunk);
    if (got <= 0) break;
    out.append(chunk, static_cast<std::size_t>(got));
  }
  close(fromServer[0]);
  const auto at = out.find(kListening);
  // For "...127.0.0.1:40123\n" atoi stops at the newline and gives 40123.
  if (at != std::string::npos) _port = std::atoi(out.c_str() + at + std::char_traits<char>::length(kListening));
  if (_port <= 0) {
    // A throwing constructor runs no destructor, so the child is ended here.
    Stop();
    std::stringstream err;
    err << std::ifstream(_errPath).rdbuf();
    throw std::runtime_error("tilvane-server did not start: " + out + err.str());
  }
}

ServerProcess::~ServerProcess() {
  Stop();
  std::remove(_errPath.c_str());
}

int ServerProcess::Stop() {
  if (_pid <= 0) return -1;
  kill(_pid, SIGTERM);
  int status = 0;
  waitpid(_pid, &status, 0);
  // Makes a second call return -1 instead of signalling a process id that may be reused.
  _pid = -1;
  // A server killed by SIGTERM (15) gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tilvane::testing
