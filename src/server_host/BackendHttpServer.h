// tilvane-server's listener: the backend's HTTP API and its realtime WebSocket (/ws?token=...) over an
// embedded backend, on a loopback address only. One thread per connection; keep-alive is honoured.
// Request bodies above MaxBodyBytes are refused with 413, the rest of the body read and dropped. Stop()
// ends every connection and joins its thread. With a content folder, GET and HEAD under "/content/" serve
// its files (HEAD with their "Content-Length" only), so that downloads never leave the machine.
#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server_host/BackendHttpApi.h"
#include "server_host/ContentFolder.h"

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server_host {

class BackendHttpServer {
 public:
  static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;
  // What is read and dropped of a refused body so that its sender gets to read the 413.
  static constexpr std::size_t MaxDrainedBytes = 256 * 1024 * 1024;

  // Binds `host` (a loopback address; anything else is std::invalid_argument) at `port`, 0 for any free
  // port. Throws std::runtime_error when the port cannot be bound.
  BackendHttpServer(backend::EmbeddedBackend& backend, std::string serverKey, std::string host, int port,
                    std::optional<std::filesystem::path> contentFolder = std::nullopt);
  ~BackendHttpServer();
  BackendHttpServer(const BackendHttpServer&) = delete;
  BackendHttpServer& operator=(const BackendHttpServer&) = delete;

  int Port() const { return _port; }
  void Stop();

  class Connection;

 private:
  void AcceptLoop();
  void Serve(std::shared_ptr<Connection> connection);

  backend::EmbeddedBackend& _backend;
  BackendHttpApi _api;
  std::optional<ContentFolder> _content;
  struct Listener;
  std::unique_ptr<Listener> _listener;
  int _port = 0;
  std::atomic<bool> _stopping{false};
  std::thread _acceptThread;
  std::mutex _mutex;
  std::list<std::shared_ptr<Connection>> _connections;
};

}  // namespace tilvane::server_host
