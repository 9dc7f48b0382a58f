// Writes chat records to the team channel.
//
// A write that the server acknowledged hands `onSuccess` the local echo: the record marked as the player's
// own, with the placeholder ids "SELF_MESSAGE_ID", "SELF_CHANNEL_ID" and "SELF_SENDER_ID". The echo is only a
// confirmation; the record itself comes back through the receiver with its real ids. The channel gets the
// record as it was given.
//
// When the socket refuses the write (as it does once it reconnected and the channel is no longer joined), the
// send rejoins the channel and then writes the record once more, with the same callbacks; the send itself
// completes at once. Every send that meets a lost channel keeps its own record, and sends that arrive while a
// rejoin runs wait for that same rejoin. A join that keeps failing is tried again after 1, 2, 4 and 8 seconds;
// after the fifth failure every waiting send gets `onFail`.
//
// With no joined channel, or any other failure, the error is logged, `onFail` runs and the send fails with it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Interfaces.h"
#include "teams/chat/IMessageSender.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class IChatJoinerNetwork;
struct PlayerTeamCurrentData;

class MessageSenderNetwork final : public IMessageSender {
 public:
  static constexpr int MaxRejoinAttempts = 5;

  using Interfaces = di::Interfaces<IMessageSender>;
  void Inject(di::Injector& in);
  async::Task<> SendMessage(ChatMessage chatMessage, std::function<void(const ChatMessage&)> onSuccess,
                            std::function<void()> onFail) override;

  // The echo of a record that was written.
  static ChatMessage SelfEcho(ChatMessage message);
  // Whether a rejoin is running.
  bool IsRejoining() const { return _rejoining; }

 private:
  struct Pending {
    ChatMessage message;
    std::function<void(const ChatMessage&)> onSuccess;
    std::function<void()> onFail;
  };
  enum class Outcome { Written, SocketRefused, Failed };

  async::Task<Outcome> Write(const ChatMessage& message, const std::function<void(const ChatMessage&)>& onSuccess);
  void QueueRejoin(Pending pending);
  async::Task<> ReJoin();
  async::Task<> SendAfterRejoin(Pending pending);

  server::ServerData* _serverData = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  IChatJoinerNetwork* _chatJoinerNetwork = nullptr;
  ChatMessage _chatMessage;  // the last record given to SendMessage
  std::vector<Pending> _waitingForRejoin;
  bool _rejoining = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The offline double: completes at once and calls neither callback. Not bound.
class FakeMessageSender final : public IMessageSender {
 public:
  using Interfaces = di::Interfaces<IMessageSender>;
  async::Task<> SendMessage(ChatMessage, std::function<void(const ChatMessage&)>, std::function<void()>) override {
    return async::CompletedTask();
  }
  async::Task<> SendMessage(ChatMessage) { return async::CompletedTask(); }
};

}  // namespace tilvane::teams
