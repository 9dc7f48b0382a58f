// The realtime socket over the protocol's WebSocket (/ws, JSON text frames of the envelope). A reader
// thread receives the frames: replies complete the waiting request (on the main thread), events are raised
// on the reader thread. A frame that cannot be read is logged by operation and field and skipped; a
// request waiting for it fails. A dropped connection fails every waiting request and raises Closed.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/ServerAddress.h"
#include "platform/json/JsonFwd.h"

namespace tilvane::backend {

class WireSocket final : public ISocket {
 public:
  WireSocket(ServerAddress address, double timeoutSeconds);
  ~WireSocket() override;

  bool IsConnected() const override { return _connected; }
  async::Task<> ConnectAsync(Session session, bool appearOnline, int connectTimeoutSeconds) override;
  async::Task<> CloseAsync() override;
  async::Task<Channel> JoinChatAsync(std::string target, ChannelType type, bool persistence, bool hidden) override;
  async::Task<> LeaveChatAsync(std::string channelId) override;
  async::Task<ChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content) override;
  async::Task<ChannelMessageAck> RemoveChatMessageAsync(std::string channelId, std::string messageId) override;

  class Connection;  // the WebSocket stream, plain or TLS

 private:
  async::Task<json::Json> Request(std::string operation, json::Json envelope);
  void ReadLoop(std::shared_ptr<Connection> connection);
  void HandleFrame(const std::string& frame);
  void FailPending(const std::string& why);
  void StopReader();

  ServerAddress _address;
  double _timeoutSeconds;
  std::shared_ptr<Connection> _connection;
  std::thread _reader;
  std::atomic<bool> _connected{false};
  std::atomic<bool> _closing{false};
  std::mutex _mutex;
  std::map<std::string, std::pair<std::string, async::TaskCompletionSource<json::Json>>> _pending;
  std::uint64_t _lastCid = 0;
};

}  // namespace tilvane::backend
