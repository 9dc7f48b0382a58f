// Runs tilvane-server as a child process on a free loopback port, for tests of several games sharing one
// backend. The server is stopped when the object goes, also when a test fails half-way, and when the test
// program itself dies.
#pragma once
#include <filesystem>
#include <string>

namespace tilvane::testing {

class ServerProcess {
 public:
  // Starts the server with its data in `dataDir` and waits until it listens; throws with the server's
  // errors when it does not within a few seconds.
  // `assetsDir`, when given, stands for the game's assets (the seeded documents among them).
  explicit ServerProcess(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return _port; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
  // Asks the server to stop and waits: its exit status.
  int Stop();

 private:
  int _pid = -1;
  int _port = 0;
  std::string _errPath;
};

}  // namespace tilvane::testing
