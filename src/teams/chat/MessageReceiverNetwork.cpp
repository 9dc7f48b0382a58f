#include "teams/chat/MessageReceiverNetwork.h"

#include <utility>

#include "platform/async/Scheduler.h"
#include "platform/backend/BackendTypes.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/chat/ChatFilterManager.h"

namespace tilvane::teams {

void MessageReceiverNetwork::Inject(di::Injector& in) { in(_serverData)(_chatFilterManager); }

void MessageReceiverNetwork::Initialize() {
  if (_subscription != 0) return;
  // Runs on the socket's thread: it only copies the message into the main thread's queue. The object is
  // touched there, and only while it lives.
  _subscription = _serverData->OnSocketMsgRcvd.Add(
      [this, alive = std::weak_ptr<bool>(_alive)](const backend::ChannelMessage& message) {
        async::Scheduler::Main().Post([this, alive, message] {
          if (!alive.expired()) OnMessage(message);
        });
      });
}

void MessageReceiverNetwork::Dispose() {
  if (_subscription == 0) return;
  _serverData->OnSocketMsgRcvd.Remove(std::exchange(_subscription, 0));
  _alive = std::make_shared<bool>(true);
}

void MessageReceiverNetwork::OnMessage(const backend::ChannelMessage& message) {
  if (message.MessageId == _latestReceivedMessageId) return;
  _latestReceivedMessageId = message.MessageId;
  const ChatMessage record = _chatFilterManager->FilterMessage(message);
  if (record.messageType == MessageType::None) return;
  MessageReceived.Invoke(record);
}

}  // namespace tilvane::teams
