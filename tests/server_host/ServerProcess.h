// tilvane-server run as a child process of the test, as a person runs it: its arguments, extra
// environment, and optionally a lower limit of open files. Its standard output and error go to files in
// the given folder. The child is killed when the object goes, if it still runs.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tilvane::server_host::test {

class ServerProcess {
 public:
  struct Launch {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    int openFileLimit = 0;  // 0: the test's own
  };

  ServerProcess(const std::filesystem::path& folder, const Launch& launch)
      : _out(folder / "server.out"), _err(folder / "server.err") {
    std::vector<std::string> args{TILVANE_SERVER_PROGRAM};
    args.insert(args.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (!launch.environment.contains(text.substr(0, text.find('=')))) env.push_back(text);
    }
    for (const auto& [name, value] : launch.environment) env.push_back(name + "=" + value);
    // Everything the child needs is made before the fork: after it, only calls that are safe there.
    std::vector<char*> argv, envp;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // A run before this one left its files: the port read must be this run's.
    std::filesystem::remove(_out);
    std::filesystem::remove(_err);
    const std::string out = _out.string(), err = _err.string();
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    if (launch.openFileLimit > 0) limit.rlim_cur = static_cast<rlim_t>(launch.openFileLimit);
    _pid = ::fork();
    if (_pid == 0) {
      const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(outFd, 1);
      ::dup2(errFd, 2);
      ::close(outFd);
      ::close(errFd);
      ::setrlimit(RLIMIT_NOFILE, &limit);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
  }
  ~ServerProcess() {
    if (_pid > 0 && !_status) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  pid_t Pid() const { return _pid; }
  std::string Output() const { return ReadFile(_out); }
  std::string Errors() const { return ReadFile(_err); }

  // The port from "listening on 127.0.0.1:PORT", once the server says it; 0 when it does not in time.
  int WaitForPort(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline && !HasExited()) {
      const std::string text = Output();
      if (const auto at = text.find("listening on 127.0.0.1:"); at != std::string::npos && text.find('\n', at) != std::string::npos)
        return std::stoi(text.substr(at + std::strlen("listening on 127.0.0.1:")));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

  void Signal(int signal) { ::kill(_pid, signal); }
  // The exit status when the child ended within `limit`; -1 when it ended by a signal.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!HasExited()) {
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(*_status) ? WEXITSTATUS(*_status) : -1;
  }

  // Processor time the child has used, user and system.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }

 private:
  bool HasExited() {
    if (_status) return true;
    int status = 0;
    if (::waitpid(_pid, &status, WNOHANG) == _pid) _status = status;
    return _status.has_value();
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::filesystem::path _out, _err;
  pid_t _pid = -1;
  std::optional<int> _status;
};

}  // namespace tilvane::server_host::test
