/*
 * Connects a game-side socket to the in-process backend through a shared sink, which carries
 * events back and holds the session id. That id is the only connection state: empty means not
 * connected. Connect, join, leave, send and remove first await the client's BeforeCall, so
 * injected faults strike before the backend is touched; closing and destruction skip it. Chat
 * calls need a completed ConnectAsync.
 */
#include "platform/backend/EmbeddedSocket.h"

#include <mutex>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"

namespace tilvane::backend {

// The backend holds the sink; the socket may go first, so the sink forwards only while it is attached.
class EmbeddedSocket::Sink final : public IRealtimeSink {
 public:
  explicit Sink(EmbeddedSocket* socket) : _socket(socket) {}

  // After this, later events stop in Forward, even while the backend still holds the sink.
  void Detach() {
    std::lock_guard lock(_mutex);
    _socket = nullptr;
  }
  void SetSessionId(std::string id) {
    std::lock_guard lock(_mutex);
    _sessionId = std::move(id);
  }
  std::string SessionId() const {
    std::lock_guard lock(_mutex);
    return _sessionId;
  }

  void OnNotification(const Notification& notification) override {
    Forward([&](EmbeddedSocket& socket) { socket.ReceivedNotification.Invoke(notification); });
  }
  void OnChannelMessage(const ChannelMessage& message) override {
    Forward([&](EmbeddedSocket& socket) { socket.ReceivedChannelMessage.Invoke(message); });
  }
  void OnChannelPresence(const ChannelPresenceEvent& presence) override {
    Forward([&](EmbeddedSocket& socket) { socket.ReceivedChannelPresence.Invoke(presence); });
  }
  // The id is cleared before Closed is raised, so a handler sees IsConnected() as false and can
  // call ConnectAsync again; with the old id still set, that would return early.
  void OnClosed() override {
    SetSessionId({});
    Forward([](EmbeddedSocket& socket) { socket.Closed.Invoke(); });
  }

 private:
  template <class F>
  void Forward(F&& raise) {
    EmbeddedSocket* socket;
    {
      // The lock covers only the pointer read. Handlers run without it, since one that calls
      // IsConnected() takes the same non-recursive mutex and would deadlock.
      std::lock_guard lock(_mutex);
      socket = _socket;
    }
    if (socket) raise(*socket);
  }

  mutable std::mutex _mutex;
  EmbeddedSocket* _socket;
  std::string _sessionId;
};

EmbeddedSocket::EmbeddedSocket(EmbeddedClient& client) : _client(client), _sink(std::make_shared<Sink>(this)) {}

EmbeddedSocket::~EmbeddedSocket() {
  // Detached before disconnecting, so an event the disconnect may cause is not raised on an object
  // being destroyed.
  _sink->Detach();
  if (const std::string id = _sink->SessionId(); !id.empty()) _client.Backend().DisconnectSocket(id);
}

bool EmbeddedSocket::IsConnected() const { return !_sink->SessionId().empty(); }

// Returns a copy of the id, so a drop that clears the stored one does not change the string a
// running call uses.
std::string EmbeddedSocket::RequireConnection() const {
  std::string id = _sink->SessionId();
  if (id.empty()) throw ApiResponseException(ApiResponseException::NoReply, "Socket: not connected");
  return id;
}

async::Task<> EmbeddedSocket::ConnectAsync(Session session, bool, int) {
  auto call = _client.BeforeCall("socket/connect");
  co_await std::move(call);
  // Checked after the wait, because another connect may have finished meanwhile. A second connect
  // is then a no-op and does not raise Connected again.
  if (IsConnected()) co_return;
  // Stored before Connected is raised, so a handler can already join a chat.
  _sink->SetSessionId(_client.Backend().ConnectSocket(session.AuthToken, _sink));
  Connected.Invoke();
}

async::Task<> EmbeddedSocket::CloseAsync() {
  // The local copy is still needed for DisconnectSocket after the stored id is cleared. Closing an
  // unconnected socket does nothing and raises no event.
  const std::string id = _sink->SessionId();
  if (id.empty()) co_return;
  _sink->SetSessionId({});
  _client.Backend().DisconnectSocket(id);
  Closed.Invoke();
}

async::Task<Channel> EmbeddedSocket::JoinChatAsync(std::string target, ChannelType type, bool persistence,
                                                   bool hidden) {
  auto call = _client.BeforeCall("socket/join");
  co_await std::move(call);
  // RequireConnection runs after the injected latency, so a connection lost during the wait gives
  // the NoReply exception instead of a call with a stale id.
  co_return _client.Backend().JoinChat(RequireConnection(), target, type, persistence, hidden);
}

async::Task<> EmbeddedSocket::LeaveChatAsync(std::string channelId) {
  auto call = _client.BeforeCall("socket/leave");
  co_await std::move(call);
  _client.Backend().LeaveChat(RequireConnection(), channelId);
}

async::Task<ChannelMessageAck> EmbeddedSocket::WriteChatMessageAsync(std::string channelId, std::string content) {
  auto call = _client.BeforeCall("socket/send");
  co_await std::move(call);
  co_return _client.Backend().WriteChatMessage(RequireConnection(), channelId, content);
}

async::Task<ChannelMessageAck> EmbeddedSocket::RemoveChatMessageAsync(std::string channelId, std::string messageId) {
  auto call = _client.BeforeCall("socket/remove");
  co_await std::move(call);
  co_return _client.Backend().RemoveChatMessage(RequireConnection(), channelId, messageId);
}

}  // namespace tilvane::backend
