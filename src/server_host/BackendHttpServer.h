// tilvane-server's listener: the backend's HTTP API and its realtime WebSocket (/ws?token=...) over an
// embedded backend, on a loopback address only. With a content folder, GET and HEAD under "/content/"
// serve its files (HEAD with their "Content-Length" only), so that downloads never leave the machine.
//
// Connections are served asynchronously by a small pool of threads, each connection on its own strand, so
// a slow or silent client holds no thread. Every read has a deadline: a new connection has HeaderTimeout
// to send its request's header, a kept-alive one IdleTimeout to start its next request; a body, a write
// and a quiet WebSocket (pinged at half the time) have IdleTimeout. At most MaxConnections are open at
// once: one more is answered 503 with the protocol's JSON error and closed. When the process runs out of
// file descriptors, accepting backs off (at most MaxAcceptBackoff) instead of spinning, and serves again
// as soon as connections close. Request bodies above MaxBodyBytes are refused with 413, the rest of the
// body read and dropped.
//
// A WebSocket's events go out through a bounded queue written on its own strand: whoever sends (another
// connection's thread, a server function) only queues, never waits. A recipient whose queue overflows is
// dropped with close code 1008 (policy violation). The stream lives as long as anything can send to it.
//
// Stop() (and the destructor) ends every connection, WebSockets with close code 1001 (going away), within
// a second, and joins the threads. The backend must outlive the server.
#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server_host {

class BackendHttpServer {
 public:
  static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;
  // What is read and dropped of a refused body so that its sender gets to read the 413.
  static constexpr std::size_t MaxDrainedBytes = 256 * 1024 * 1024;
  static constexpr std::chrono::milliseconds MaxAcceptBackoff{200};
  // Descriptors kept for the database, its journal, content files and the process itself when the
  // connection cap comes from the open-file limit.
  static constexpr int ReservedDescriptors = 32;

  struct Options {
    std::string host = "127.0.0.1";  // a loopback address
    int port = 0;                    // 0: any free port
    std::optional<std::filesystem::path> contentFolder;
    // The server's HTTP key, for RPCs called server to server; empty refuses them.
    std::string httpKey;
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds idleTimeout{60'000};
    // 0: the open-file limit less ReservedDescriptors.
    int maxConnections = 0;
    int threads = 4;
    // A WebSocket's queue of frames not yet written.
    std::size_t maxQueuedFrames = 1024;
    std::size_t maxQueuedBytes = 16 * 1024 * 1024;
  };

  // Binds the address (anything but loopback is std::invalid_argument). Throws std::runtime_error when the
  // port cannot be bound.
  BackendHttpServer(backend::EmbeddedBackend& backend, std::string serverKey, Options options);
  BackendHttpServer(backend::EmbeddedBackend& backend, std::string serverKey, std::string host, int port,
                    std::optional<std::filesystem::path> contentFolder = std::nullopt);
  ~BackendHttpServer();
  BackendHttpServer(const BackendHttpServer&) = delete;
  BackendHttpServer& operator=(const BackendHttpServer&) = delete;

  int Port() const { return _port; }
  // The cap in force (MaxConnections, or the one the open-file limit gives).
  int MaxConnections() const;
  // Connections open now, HTTP and WebSocket.
  int OpenConnections() const;
  void Stop();

  struct Core;

 private:
  std::shared_ptr<Core> _core;
  int _port = 0;
};

}  // namespace tilvane::server_host
