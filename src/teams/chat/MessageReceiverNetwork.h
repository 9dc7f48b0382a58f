// The team chat's live messages. Every channel message the socket raises (on the socket's thread, of any
// channel) is handed to the main thread's queue first; there, a message whose id equals the one passed on
// last is dropped, the rest go through the chat filter, and a record the filter did not drop raises
// MessageReceived. Messages of other channels are dropped by the filter, their content not being a chat
// record.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "teams/chat/IMessageReceiver.h"

namespace tilvane::backend {
struct ChannelMessage;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class ChatFilterManager;

class MessageReceiverNetwork final : public IMessageReceiver, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<IMessageReceiver, di::IInitializable, di::IDisposable>;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  // On the main thread.
  void OnMessage(const backend::ChannelMessage& message);

  server::ServerData* _serverData = nullptr;
  ChatFilterManager* _chatFilterManager = nullptr;
  std::string _latestReceivedMessageId;
  std::uint64_t _subscription = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The offline double: raises MessageReceived only when Set is called. Not bound.
class FakeMessageReceiver final : public IMessageReceiver {
 public:
  using Interfaces = di::Interfaces<IMessageReceiver>;
  void Initialize() {}
  void Set(const ChatMessage& chatMessage) { MessageReceived.Invoke(chatMessage); }
};

}  // namespace tilvane::teams
