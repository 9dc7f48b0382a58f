// Posts the gift messages the device keeps for the team (map scene). Every stored message is sent at once,
// in store order, and each leaves the store only when its own send succeeded; a failed one waits for the next
// opening of the chat.
//
// The sends use the channel the chat tab holds. Only when no channel is joined does the sender join one itself,
// and then it leaves that channel once every send has been answered; a channel the tab holds is never left
// here, so the tab keeps its live messages.
#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "storage/ChatMessage.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class IChatJoinerNetwork;
class ILeaveChatNetwork;
class IMessageSender;
struct PlayerTeamCurrentData;

class ChatSpecialMessageSendNetwork {
 public:
  void Inject(di::Injector& in);
  void SendCachedChatMessages();
  void ClearAllCachedChatMessages();

 private:
  async::Task<> JoinThenSend(std::vector<ChatMessage> messages);
  void SendAll(const std::vector<ChatMessage>& messages, bool leaveWhenDone);
  async::Task<> SendOne(ChatMessage message, bool leaveWhenDone);
  void Answered(bool leaveWhenDone);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IChatJoinerNetwork* _chatJoinerNetwork = nullptr;
  IMessageSender* _messageSender = nullptr;
  ILeaveChatNetwork* _leaveChatNetwork = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  int _remainingOwnSends = 0;  // sends over a channel this object joined, not yet answered
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
