// The realtime socket of the embedded backend. Events from other users' actions are raised on the thread
// of the call that caused them; a drop by the backend raises Closed. Faults come from the client's
// BackendFaults ("socket/connect", "socket/join", "socket/send").
#pragma once
#include <memory>
#include <string>

#include "platform/backend/ISocket.h"

namespace tilvane::backend {

class EmbeddedBackend;
class EmbeddedClient;

class EmbeddedSocket final : public ISocket {
 public:
  explicit EmbeddedSocket(EmbeddedClient& client);
  ~EmbeddedSocket() override;

  bool IsConnected() const override;
  async::Task<> ConnectAsync(Session session, bool appearOnline, int connectTimeoutSeconds) override;
  async::Task<> CloseAsync() override;
  async::Task<Channel> JoinChatAsync(std::string target, ChannelType type, bool persistence, bool hidden) override;
  async::Task<> LeaveChatAsync(std::string channelId) override;
  async::Task<ChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content) override;
  async::Task<ChannelMessageAck> RemoveChatMessageAsync(std::string channelId, std::string messageId) override;

 private:
  class Sink;

  std::string RequireConnection() const;

  EmbeddedClient& _client;
  std::shared_ptr<Sink> _sink;
};

}  // namespace tilvane::backend
