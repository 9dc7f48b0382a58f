// The logic of the chat page (a tab manager of the panel's scope). On each visit it refreshes the player's
// team record, joins the team channel, shows the newest page of messages at the bottom and every message
// that arrives after it, loads older pages as the player reaches the top, writes what the player types, and
// answers the rows' buttons: asking the team for lives (with its wait), helping a teammate, collecting a pass
// gift, answering a join request, reporting a message. Leaving the page leaves the channel and clears it.
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "storage/ChatMessage.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/TabStateMachine.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::di {
class Injector;
class SignalBus;
}  // namespace tilvane::di
namespace tilvane::economy {
class ResourceManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class ChatFilterManager;
class ChatSpecialMessageSendNetwork;
class IChatJoinerNetwork;
class IJoinRequestNetwork;
class IJoinedTeamNetwork;
class ILeaveChatNetwork;
class IMessageReceiver;
class IMessageSender;
class IOnlineUsersInChatNetwork;
class IReportMessageNetwork;
class ITeamChatTabController;
class LifeDonationNetwork;
class Message;
class MessageEditNetwork;
class NakamaUtils;
class TeamGeneralData;
class TeamLoadingManager;
class TeamStorageManager;
class UserMetaDataManager;
struct TeamConfig;

class TeamChatManager final : public TabManagerBase {
 public:
  using TabManagerBase::TabManagerBase;
  void Inject(di::Injector& in);
  const std::type_info* TargetState() const override { return &typeid(TeamChatTabState); }

  bool IsSubscribed() const { return _subscribed; }

 protected:
  void OnTargetStateReached() override;
  void OnStateExitedReached() override;
  void OnDispose() override;

 private:
  async::Task<> Open();
  void OnFailure();
  void OnSuccess();
  async::Task<> ShowFirstPage();
  async::Task<> UpdateOnlineLine();
  void SetupLifeRequestButtonUi();
  void Subscribe();
  void Unsubscribe();
  // Unsubscribed, the channel still held.
  void RemoveHandlers();

  void OnKeyboardClosed(const std::string& text);
  async::Task<> SendTypedMessage(std::string text);
  void ReportMessage(const ChatMessage& message);
  void OnJoinRequestAccepted(const ChatMessage& message);
  void OnJoinRequestDenied(const ChatMessage& message);
  void OnChatScrollerReachedTop();
  async::Task<> GetNextStepChatMessages();
  void OnPassRewardMessageClicked(Message& row, const ChatMessage& message, const std::vector<app::ShopItem>& reward);
  void OnLifeRequestButtonClicked();
  void OnGoToInboxTabClicked();
  void OnLifeRequestTimerFinished() { SetupLifeRequestButtonUi(); }
  void OnHelpButtonClicked(const ChatMessage& message, Message& row);
  void OnWriteMessageButtonClicked();
  void OnNewMessageReceived(const ChatMessage& message);
  // Shows the reward screen; when it closes, grants the items and updates the row kept for the message.
  void RewardThenUpdateRow(const std::vector<app::ShopItem>& items, const ChatMessage& updated);

  TeamLoadingManager* _teamLoadingManager = nullptr;
  IOnlineUsersInChatNetwork* _onlineUsersInChatNetwork = nullptr;
  ITeamChatTabController* _view = nullptr;
  ChatFilterManager* _chatFilterManager = nullptr;
  IMessageSender* _messageSender = nullptr;
  IMessageReceiver* _messageReceiver = nullptr;
  IChatJoinerNetwork* _chatJoinerNetwork = nullptr;
  ILeaveChatNetwork* _leaveChatNetwork = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const UserMetaDataManager* _userMetaDataManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TabsStateMachine* _tabsStateMachine = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  IReportMessageNetwork* _reportMessageNetwork = nullptr;
  IJoinRequestNetwork* _joinRequestNetwork = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  IJoinedTeamNetwork* _joinedTeamNetwork = nullptr;
  MessageEditNetwork* _messageEditNetwork = nullptr;
  LifeDonationNetwork* _lifeDonationNetwork = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  TeamStorageManager* _teamStorageManager = nullptr;
  ChatSpecialMessageSendNetwork* _chatSpecialMessageSendNetwork = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;

  // The rows the player pressed help or collect on, by message id: updated from the server's answer.
  std::unordered_map<std::string, engine::Ref<Message>> _cachedMessages;
  bool _subscribed = false;
  bool _opening = false;  // reached, neither joined nor failed yet
  std::vector<std::function<void()>> _viewHandlers;  // each removes one handler from the view
  std::uint64_t _receiverHandler = 0;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
