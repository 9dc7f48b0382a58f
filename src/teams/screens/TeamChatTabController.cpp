#include "teams/screens/TeamChatTabController.h"

#include <algorithm>
#include <cstdio>

#include "app/services/LogHelper.h"
#include "app/services/Utils.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/TouchScreenKeyboardUtility.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamConfig.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The rows are laid out again this many frames after each new one.
constexpr int LayoutFrames = 10;

const char* KindName(MessageType type) {
  switch (type) {
    case MessageType::None: return "None";
    case MessageType::Normal: return "Normal";
    case MessageType::JoinRequest: return "JoinRequest";
    case MessageType::Joined: return "Joined";
    case MessageType::Left: return "Left";
    case MessageType::Kick: return "Kick";
    case MessageType::SeasonPassReward: return "SeasonPassReward";
    case MessageType::LifeDonateRequest: return "LifeDonateRequest";
    case MessageType::RewardPassReward: return "RewardPassReward";
  }
  return "Unknown";
}

}  // namespace

TeamChatTabController::TeamChatTabController() { LockScrollerEvent(); }

TeamChatTabController::~TeamChatTabController() = default;

void TeamChatTabController::Inject(di::Injector& in) {
  TeamTabBaseController::Inject(in);
  in.Optional(_uiEventManager).Optional(_teamConfig).Optional(_coroutineHandler);
  in.Optional(_newMessageFactory)
      .Optional(_teamMemberSpecialMessageFactory)
      .Optional(_joinRequestSpecialMessageFactory)
      .Optional(_lifeRequestMessageFactory)
      .Optional(_seasonPassRewardMessageFactory)
      .OptionalWithId(RewardPassFactoryId, _rewardPassRewardMessageFactory);
}

void TeamChatTabController::BuildPage(GameObject& page) {
  GameObject& view = Child(page, "Messages");
  auto& viewport = Place(view, {920, 1030}, {0, 70});
  Picture(view, "panel_light", Color{1, 1, 1, 0.6f});
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = &viewport;
  GameObject& list = Child(view, "Content");
  auto& listRect = Place(list, {920, 1030});
  listRect.anchorMin = {0.5f, 1.0f};
  listRect.anchorMax = {0.5f, 1.0f};
  listRect.pivot = {0.5f, 1.0f};
  auto& column = list.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = 12;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  list.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &listRect;
  auto& updater = list.AddComponent<ui::ContentSizeFitterUpdater>();
  updater.rootRectTransform = &listRect;
  contentSizeFitterUpdater = &updater;
  chatListParent = &list;
  messagesListScrollView = &scroll;

  writeMessageButton = &teamwidgets::CaptionButton(page, "WriteMessageButton", "panel_light", "Write a message...", {600, 110},
                                                   {-160, -535}, 34);
  if (auto* caption = writeMessageButton->gameObject().GetComponentInChildren<gui::Text>(true))
    caption->color = Color{0.5f, 0.47f, 0.42f, 1};

  GameObject& life = Child(page, "SendLifeRequestButton");
  Place(life, {280, 110}, {320, -535});
  sendLifeRequestButtonImage = &Picture(life, yellowButtonSprite, Color::White(), true);
  sendLifeRequestButton = &life.AddComponent<gui::Button>();
  GameObject& heart = Child(life, "Heart");
  Place(heart, {64, 64}, {-90, 0});
  heartIconImage = &Picture(heart, heartIconRedSprite, Color{0.95f, 0.25f, 0.3f, 1});
  GameObject& open = Child(life, "Open");
  Place(open, {190, 110}, {35, 0});
  Label(open, "Text", 32, {190, 110}, {}, Color::White()).SetText("Ask lives");
  openSendLifeRequestState = &open;
  GameObject& timer = Child(life, "Timer");
  Place(timer, {190, 110}, {35, 0});
  timerSendLifeRequestTimerText = &Label(timer, "Text", 32, {190, 110}, {}, Color::White());
  timerSendLifeRequestState = &timer;
  timer.SetActive(false);
}

void TeamChatTabController::OnEnabled() {
  ResetKeyboard();
  if (writeMessageButton != nullptr)
    _writeListener = writeMessageButton->onClick.Add([this] { WriteMessageButtonClicked.Invoke(); });
  if (messagesListScrollView != nullptr)
    _scrollListener = messagesListScrollView->onValueChanged.Add([this](engine::Vector2) { OnScrollValueChanged(); });
  if (_uiEventManager != nullptr && sendLifeRequestButton != nullptr)
    _uiEventManager->SetButtonListener(sendLifeRequestButton, [this] { OnLifeRequestButtonClicked.Invoke(); }, true, 0.5f);
  LockScrollerEvent();
}

void TeamChatTabController::OnDisabled() {
  if (writeMessageButton != nullptr) writeMessageButton->onClick.Remove(_writeListener);
  if (messagesListScrollView != nullptr) messagesListScrollView->onValueChanged.Remove(_scrollListener);
  if (sendLifeRequestButton != nullptr) sendLifeRequestButton->onClick.Clear();
  // The countdowns stop with the page.
  if (_coroutineHandler != nullptr) _coroutineHandler->DisposeCoroutines(_countDowns);
  _countDowns.clear();
  LockScrollerEvent();
  SetScrollerToBottom();
}

void TeamChatTabController::ResetKeyboard() {
  const int limit = _teamConfig != nullptr ? _teamConfig->TeamChatMessageKeyboardLimit() : 0;
  _keyboard = std::make_unique<gui::TouchScreenKeyboardUtility>(
      [this](const std::string& text) { KeyboardClosed.Invoke(text); }, limit);
}

void TeamChatTabController::OpenKeyboard() {
  if (!_keyboard) ResetKeyboard();
  _keyboard->Run();
}

Message* TeamChatTabController::MakeRow(const ChatMessage& chatMessage, bool isLeader) {
  switch (chatMessage.messageType) {
    case MessageType::Normal:
      if (_newMessageFactory == nullptr) return nullptr;
      return _newMessageFactory->Create(chatMessage, [this](const ChatMessage& m) { OnMessageReported.Invoke(m); });
    case MessageType::JoinRequest:
      if (!isLeader || _joinRequestSpecialMessageFactory == nullptr) return nullptr;
      return _joinRequestSpecialMessageFactory->Create([this](const ChatMessage& m) { OnJoinRequestAccepted.Invoke(m); },
                                                       [this](const ChatMessage& m) { OnJoinRequestDenied.Invoke(m); },
                                                       chatMessage);
    case MessageType::Joined:
    case MessageType::Left:
    case MessageType::Kick:
      if (_teamMemberSpecialMessageFactory == nullptr) return nullptr;
      return _teamMemberSpecialMessageFactory->Create(chatMessage);
    case MessageType::SeasonPassReward:
      if (_seasonPassRewardMessageFactory == nullptr) return nullptr;
      return _seasonPassRewardMessageFactory->Create(
          chatMessage, [this](Message& row, const ChatMessage& m) { OnSeasonPassRewardMessageClicked.Invoke(row, m); });
    case MessageType::LifeDonateRequest:
      if (_lifeRequestMessageFactory == nullptr) return nullptr;
      return _lifeRequestMessageFactory->Create(
          [this](const ChatMessage& m, Message& row) { OnHelpLifeButtonClicked.Invoke(m, row); },
          [this] { OnGoToInboxTabClicked.Invoke(); }, chatMessage);
    case MessageType::RewardPassReward:
      if (_rewardPassRewardMessageFactory == nullptr) return nullptr;
      return _rewardPassRewardMessageFactory->Create(
          chatMessage, [this](Message& row, const ChatMessage& m) { OnRewardPassRewardMessageClicked.Invoke(row, m); });
    default:
      return nullptr;
  }
}

bool TeamChatTabController::CreateNewMessage(const ChatMessage& chatMessage, bool isLeader, bool createAtTop) {
  const std::string& id = ChatMessage::Text(chatMessage.messageId);
  if (auto found = _messages.find(id); found != _messages.end() && found->second.Get() != nullptr) {
    app::LogHelper::WriteWarning("Message with Id: " + id + " and type: " + KindName(chatMessage.messageType) +
                          " has already been created!");
    return false;
  }
  Message* row = MakeRow(chatMessage, isLeader);
  if (row == nullptr) return false;
  if (chatListParent != nullptr) {
    app::Utils::ChangeItemParent(row->transform(), chatListParent->transform());
    if (createAtTop) row->transform().SetSiblingIndex(0);
  }
  _messages[id] = engine::Ref<Message>(row);
  if (contentSizeFitterUpdater != nullptr) contentSizeFitterUpdater->UpdateLayoutInFrames(LayoutFrames);
  return true;
}

void TeamChatTabController::ClearMessages() {
  if (chatListParent != nullptr) {
    engine::Transform& list = chatListParent->transform();
    for (int i = 0; i < list.ChildCount(); ++i) engine::Destroy(list.GetChild(i)->gameObject());
  }
  _messages.clear();
}

void TeamChatTabController::SetScrollerToBottom() { SetVerticalScroller(0.0f); }

void TeamChatTabController::SetVerticalScroller(float y) {
  _lastVerticalPosition = y;
  if (messagesListScrollView != nullptr) messagesListScrollView->SetNormalizedPosition({0.0f, y});
}

void TeamChatTabController::DeleteMessage(const std::string& messageId) {
  const auto found = _messages.find(messageId);
  if (found == _messages.end()) return;
  if (Message* row = found->second.Get()) engine::Destroy(row->gameObject());
  _messages.erase(found);
}

void TeamChatTabController::SetScrollerMessagesCountDown(int messageCountDown) {
  const int rows = static_cast<int>(Rows().size());
  // With no rows the list is at its top.
  const float position = rows > 0 ? 1.0f - static_cast<float>(messageCountDown) / static_cast<float>(rows) : 1.0f;
  SetVerticalScroller(position);
}

void TeamChatTabController::OnScrollValueChanged() {
  if (_isScrollerEventLocked || messagesListScrollView == nullptr) return;
  if (messagesListScrollView->VerticalNormalizedPosition() < 1.0f) return;
  LockScrollerEvent();
  OnScrollerReachedToTop.Invoke();
}

void TeamChatTabController::SetupLifeRequestButtonUi(const app::DateTime& lastRequestTime,
                                                     std::chrono::seconds requestTimeInterval) {
  if (openSendLifeRequestState != nullptr) openSendLifeRequestState->SetActive(false);
  if (timerSendLifeRequestState != nullptr) timerSendLifeRequestState->SetActive(false);
  const std::int64_t end = lastRequestTime.Ticks + requestTimeInterval.count() * app::DateTime::TicksPerSecond;
  const app::DateTime now = app::DateTime::Now();
  if (end > now.Ticks) {
    if (sendLifeRequestButton != nullptr) sendLifeRequestButton->SetEnabled(false);
    const std::chrono::seconds remaining((end - now.Ticks) / app::DateTime::TicksPerSecond);
    if (_coroutineHandler != nullptr)
      _countDowns.push_back(_coroutineHandler->FireCoroutine(CountDownTimer(remaining, timerSendLifeRequestTimerText)));
    if (sendLifeRequestButtonImage != nullptr) sendLifeRequestButtonImage->sprite = grayButtonSprite;
    if (heartIconImage != nullptr) {
      heartIconImage->sprite = heartIconBlackSprite;
      heartIconImage->color = Color{0.15f, 0.12f, 0.12f, 1};
    }
    if (timerSendLifeRequestState != nullptr) timerSendLifeRequestState->SetActive(true);
    return;
  }
  if (openSendLifeRequestState != nullptr) openSendLifeRequestState->SetActive(true);
  if (sendLifeRequestButton != nullptr) sendLifeRequestButton->SetEnabled(true);
  if (sendLifeRequestButtonImage != nullptr) sendLifeRequestButtonImage->sprite = yellowButtonSprite;
  if (heartIconImage != nullptr) {
    heartIconImage->sprite = heartIconRedSprite;
    heartIconImage->color = Color{0.95f, 0.25f, 0.3f, 1};
  }
}

bool TeamChatTabController::IsWaitingForLifeRequest() const {
  return timerSendLifeRequestState != nullptr && timerSendLifeRequestState->ActiveSelf();
}

std::string TeamChatTabController::CountDownText(std::chrono::seconds remaining) {
  const long long total = std::max<long long>(0, remaining.count());
  const long long hours = total % 86'400 / 3'600, minutes = total % 3'600 / 60, seconds = total % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  return text;
}

async::Task<> TeamChatTabController::CountDownTimer(std::chrono::seconds remainingTime, gui::Text* timerText) {
  engine::Ref<engine::Component> self(this);
  engine::Ref<gui::Text> label(timerText);
  while (true) {
    if (self.Get() == nullptr) co_return;
    if (remainingTime.count() <= 0) {
      OnLifeRequestTimerCountDownFinished.Invoke();
      co_return;
    }
    if (gui::Text* text = label.Get()) text->SetText(CountDownText(remainingTime));
    co_await async::Delay(1.0);
    remainingTime -= std::chrono::seconds(1);
  }
}

std::vector<Message*> TeamChatTabController::Rows() const {
  std::vector<Message*> rows;
  if (chatListParent == nullptr) return rows;
  engine::Transform& list = chatListParent->transform();
  for (int i = 0; i < list.ChildCount(); ++i) {
    engine::GameObject& row = list.GetChild(i)->gameObject();
    if (row.IsDestroying()) continue;
    if (auto* message = row.GetComponent<Message>()) rows.push_back(message);
  }
  return rows;
}

Message* TeamChatTabController::Row(const std::string& messageId) const {
  const auto found = _messages.find(messageId);
  return found != _messages.end() ? found->second.Get() : nullptr;
}

}  // namespace tilvane::teams
