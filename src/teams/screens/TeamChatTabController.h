// The chat page of the team panel: the list of messages (newest at the bottom), the button that opens the
// touch keyboard to write, and the button that asks the team for lives, with its countdown while the last
// request's wait runs. Each message becomes a row of its kind; the page raises the rows' presses as its own
// events for TeamChatManager, which holds the logic. Reaching the top of the list asks for older messages,
// once per unlock.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "platform/engine/Object.h"
#include "teams/screens/ITeamChatTabController.h"
#include "teams/screens/JoinRequestSpecialMessage.h"
#include "teams/screens/LifeRequestMessage.h"
#include "teams/screens/NewMessageController.h"
#include "teams/screens/SeasonPassRewardMessageController.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamMemberSpecialMessage.h"

namespace tilvane::gui {
class Image;
class ScrollRect;
class TouchScreenKeyboardUtility;
}  // namespace tilvane::gui
namespace tilvane::ui {
class ContentSizeFitterUpdater;
}

namespace tilvane::teams {

struct TeamConfig;

class TeamChatTabController final : public TeamTabBaseController, public ITeamChatTabController {
 public:
  // The id of the reward pass's gift row factory (the season pass's has none).
  static constexpr const char* RewardPassFactoryId = "RewardPass";

  TeamChatTabController();
  ~TeamChatTabController() override;

  void Inject(di::Injector& in);
  void BuildPage(engine::GameObject& page);

  // Set with the template.
  gui::Button* writeMessageButton = nullptr;
  gui::Button* sendLifeRequestButton = nullptr;
  engine::GameObject* chatListParent = nullptr;
  gui::ScrollRect* messagesListScrollView = nullptr;
  ui::ContentSizeFitterUpdater* contentSizeFitterUpdater = nullptr;
  gui::Image* sendLifeRequestButtonImage = nullptr;
  std::string yellowButtonSprite = "button_orange";
  std::string grayButtonSprite = "button_grey";
  gui::Image* heartIconImage = nullptr;
  std::string heartIconRedSprite = "icon_heart";
  std::string heartIconBlackSprite = "heart";
  engine::GameObject* openSendLifeRequestState = nullptr;
  engine::GameObject* timerSendLifeRequestState = nullptr;
  gui::Text* timerSendLifeRequestTimerText = nullptr;

  // ITeamChatTabController.
  void ResetKeyboard() override;
  void UpdateController(std::string_view text) override { _onlineText = std::string(text); }
  void OpenKeyboard() override;
  bool CreateNewMessage(const ChatMessage& chatMessage, bool isLeader, bool createAtTop) override;
  void ClearMessages() override;
  void SetScrollerToBottom() override;
  void DeleteMessage(const std::string& messageId) override;
  void UnlockScrollerEvent() override { _isScrollerEventLocked = false; }
  void LockScrollerEvent() override { _isScrollerEventLocked = true; }
  void SetScrollerMessagesCountDown(int messageCountDown) override;
  void SetupLifeRequestButtonUi(const app::DateTime& lastRequestTime, std::chrono::seconds requestTimeInterval) override;

  // A public entry for the keyboard's text, as the editor's bindings have it.
  void OnKeyboardClose(const std::string& text) { KeyboardClosed.Invoke(text); }
  void SetVerticalScroller(float y);
  // "HH:MM:SS" of the hours beyond whole days, the minutes and the seconds.
  static std::string CountDownText(std::chrono::seconds remaining);

  // What the page shows, for the driver and tests: the rows in list order (top first), each with its message.
  std::vector<Message*> Rows() const;
  Message* Row(const std::string& messageId) const;
  bool IsScrollerEventLocked() const { return _isScrollerEventLocked; }
  float LastVerticalPosition() const { return _lastVerticalPosition; }
  const std::string& OnlineText() const { return _onlineText; }
  bool IsWaitingForLifeRequest() const;
  const gui::TouchScreenKeyboardUtility* Keyboard() const { return _keyboard.get(); }

 protected:
  const std::type_info& StateType() const override { return typeid(TeamChatTabState); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Message* MakeRow(const ChatMessage& chatMessage, bool isLeader);
  void OnScrollValueChanged();
  async::Task<> CountDownTimer(std::chrono::seconds remainingTime, gui::Text* timerText);

  ui::UIEventManager* _uiEventManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  NewMessageController::Factory* _newMessageFactory = nullptr;
  TeamMemberSpecialMessage::Factory* _teamMemberSpecialMessageFactory = nullptr;
  JoinRequestSpecialMessage::Factory* _joinRequestSpecialMessageFactory = nullptr;
  LifeRequestMessage::Factory* _lifeRequestMessageFactory = nullptr;
  SeasonPassRewardMessageController::Factory* _seasonPassRewardMessageFactory = nullptr;
  SeasonPassRewardMessageController::Factory* _rewardPassRewardMessageFactory = nullptr;

  std::unique_ptr<gui::TouchScreenKeyboardUtility> _keyboard;
  std::unordered_map<std::string, engine::Ref<Message>> _messages;
  std::vector<app::Coroutine> _countDowns;
  bool _isScrollerEventLocked = true;
  float _lastVerticalPosition = 0.0f;
  std::string _onlineText;
  core::Event<engine::Vector2>::Id _scrollListener = 0;
  core::Event<>::Id _writeListener = 0;
};

}  // namespace tilvane::teams
