/*
 * Runs the team chat page from entering the tab to leaving it. OnTargetStateReached starts Open,
 * which fetches the team and joins the channel; OnSuccess then adds the view's handlers and loads
 * the first page, after which live messages are taken in. _opening is true while the team and
 * channel are asked for, _subscribed while the page is live, and the page loading code checks them
 * after its waits. Life, reward and join actions send a request and change their row from the
 * reply. Leaving removes the handlers and then leaves the channel.
 */
#include "teams/screens/TeamChatManager.h"

#include <utility>

#include "app/config/TimeStruct.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/DateTime.h"
#include "app/services/Utils.h"
#include "economy/shop/ResourceManager.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "teams/chat/ChatFilterManager.h"
#include "teams/chat/ChatSpecialMessageSendNetwork.h"
#include "teams/chat/IChatJoinerNetwork.h"
#include "teams/chat/ILeaveChatNetwork.h"
#include "teams/chat/IMessageReceiver.h"
#include "teams/chat/IMessageSender.h"
#include "teams/chat/IOnlineUsersInChatNetwork.h"
#include "teams/network/requests/JoinRequestNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"
#include "teams/network/requests/ReportMessageNetwork.h"
#include "teams/screens/ITeamChatTabController.h"
#include "teams/screens/Message.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "teams/state/TeamSignals.h"
#include "teams/state/TeamStorageManager.h"
#include "teams/state/UserMetaDataManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {
namespace {

// Layout, scrolling and unlocking wait this many frames after a page, so that the list has been laid out.
constexpr int PageSettleFrames = 4;
// The scroll to a live message waits this long.
constexpr float LiveScrollDelay = 1.0f;

}  // namespace

void TeamChatManager::Inject(di::Injector& in) {
  in(_teamLoadingManager)(_onlineUsersInChatNetwork)(_view)(_chatFilterManager)(_messageSender)(_messageReceiver)(
      _chatJoinerNetwork)(_leaveChatNetwork)(_teamConfig)(_coroutineHandler)(_tabsStateMachine)(_uiMessageManager)(
      _reportMessageNetwork)(_joinRequestNetwork)(_teamGeneralData)(_joinedTeamNetwork)(_messageEditNetwork)(
      _lifeDonationNetwork)(_nakamaUtils)(_resourceManager)(_signalBus)(_playerPrefsManager)(_teamStorageManager)(
      _chatSpecialMessageSendNetwork);
  // Both may stay null: a typed message then goes out with an empty display name, and rewards are
  // granted without a canvas.
  in.Optional(_userMetaDataManager).Optional(_rewardsCanvasFactory);
}

// The view gets the start and the length of the wait, not the time left. The start is the last
// request's time as stored in the team data.
void TeamChatManager::SetupLifeRequestButtonUi() {
  const std::int64_t last = _teamStorageManager->GetTeamGeneralServerData().lastRequestTime;
  _view->SetupLifeRequestButtonUi(app::Utils::GetDateTimeFromUtc(last),
                                  app::TimeStruct::GetTimeSpan(_teamConfig->LifeRequestInterval()));
}

void TeamChatManager::OnTargetStateReached() {
  // RemoveHandlers is used here and not Unsubscribe, which would also leave the channel.
  if (_subscribed) {
    // The page reloaded: it is filled again over the channel it holds.
    RemoveHandlers();
    _view->ClearMessages();
  }
  SetupLifeRequestButtonUi();
  _teamLoadingManager->StartInPopupLoading();
  // Set before Open starts, because OnFailure and OnSuccess act by it: were it still false, a
  // failure would be ignored and the loading would stay on.
  _opening = true;
  async::Forget(Open());
}

async::Task<> TeamChatManager::Open() {
  // The team comes first, so that the shared data is current before the channel is joined and rows
  // are made from it.
  const bool found = co_await _joinedTeamNetwork->GetTeamInfo(
      _guard([this](TeamDataResponse reply) {
        _teamGeneralData->SetCurrentTeam(reply.team);
        _teamGeneralData->SetIsInTeam(true);
      }),
      _guard([this](ErrorCode) { OnFailure(); }), false, nullptr, nullptr);
  // _opening is false here if the page was left during the request; no channel is joined then, so
  // none has to be left.
  if (!found || !_opening) co_return;
  co_await _chatJoinerNetwork->JoinTeamChat(_guard([this] { OnSuccess(); }), _guard([this] { OnFailure(); }));
}

void TeamChatManager::OnFailure() {
  // Only while opening: a late answer after the page was left or went live changes nothing.
  if (!_opening) return;
  // Cleared before the state changes, so that if the change runs OnStateExitedReached, that finds
  // nothing opening and does not end the loading as well.
  _opening = false;
  _uiMessageManager->Show(ui::UIMessage::ShowFailedToGoToChatPage);
  _tabsStateMachine->GoToPreviousState();
  _teamLoadingManager->FinishInPopupLoading();
}

void TeamChatManager::OnSuccess() {
  if (!_opening) {
    // The page was left while the channel was being joined: let it go again.
    _leaveChatNetwork->LeaveTeamChat();
    return;
  }
  // From here the page counts as live. ShowFirstPage stops when _subscribed is false, and
  // Unsubscribe leaves the channel only when it is true, so both flags change before either can
  // run.
  _opening = false;
  _subscribed = true;
  Subscribe();
  async::Forget(ShowFirstPage());
}

// Adds a handler and stores how to take it off again. The events have different argument types, so
// each removal is kept as a plain function and one list can hold them all. It refers to the event
// itself, which must therefore live until RemoveHandlers has run.
template <class TEvent, class THandler>
static void AddHandler(std::vector<std::function<void()>>& removers, TEvent& event, THandler handler) {
  const auto id = event.Add(std::move(handler));
  removers.push_back([&event, id] { event.Remove(id); });
}

// Adds the view's handlers except the one for WriteMessageButtonClicked, which ShowFirstPage adds
// once the history is in, so no message can be started from that button before then.
void TeamChatManager::Subscribe() {
  ITeamChatTabController& v = *_view;
  auto& r = _viewHandlers;
  AddHandler(r, v.KeyboardClosed, [this](const std::string& text) { OnKeyboardClosed(text); });
  AddHandler(r, v.OnMessageReported, [this](const ChatMessage& m) { ReportMessage(m); });
  AddHandler(r, v.OnJoinRequestAccepted, [this](const ChatMessage& m) { OnJoinRequestAccepted(m); });
  AddHandler(r, v.OnJoinRequestDenied, [this](const ChatMessage& m) { OnJoinRequestDenied(m); });
  AddHandler(r, v.OnScrollerReachedToTop, [this] { OnChatScrollerReachedTop(); });
  // The two pass messages share one handler and differ just in the reward list they bring.
  AddHandler(r, v.OnSeasonPassRewardMessageClicked, [this](Message& row, const ChatMessage& m) {
    OnPassRewardMessageClicked(row, m, _teamConfig->SeasonPassReward());
  });
  AddHandler(r, v.OnRewardPassRewardMessageClicked, [this](Message& row, const ChatMessage& m) {
    OnPassRewardMessageClicked(row, m, _teamConfig->RewardPassReward());
  });
  AddHandler(r, v.OnLifeRequestButtonClicked, [this] { OnLifeRequestButtonClicked(); });
  AddHandler(r, v.OnGoToInboxTabClicked, [this] { OnGoToInboxTabClicked(); });
  AddHandler(r, v.OnLifeRequestTimerCountDownFinished, [this] { OnLifeRequestTimerFinished(); });
  AddHandler(r, v.OnHelpLifeButtonClicked, [this](const ChatMessage& m, Message& row) { OnHelpButtonClicked(m, row); });
}

async::Task<> TeamChatManager::ShowFirstPage() {
  // Locked until the list has settled, because a report of reaching the top during the fill would
  // ask for an older page.
  _view->LockScrollerEvent();
  const std::vector<ChatMessage> page = co_await _chatFilterManager->GetChatHistory(true);
  // The page may have been left during the request, and its rows must not appear in a view that
  // has been cleared.
  if (!_subscribed) co_return;
  for (const ChatMessage& record : page) _view->CreateNewMessage(record, _teamGeneralData->IsTeamLeader, false);
  // The order matters: the jump to the bottom comes while the scroller's events are still locked,
  // and the unlocking comes last. The flag is tested again because the page can be left within
  // these frames too.
  _coroutineHandler->ActionAfterDelay(_guard([this] {
                                        if (!_subscribed) return;
                                        _view->SetScrollerToBottom();
                                        _teamLoadingManager->FinishInPopupLoading();
                                        _view->UnlockScrollerEvent();
                                      }),
                                      PageSettleFrames);
  async::Forget(UpdateOnlineLine());
  // Added after the history rows, so a live message is placed after them. The id is kept apart
  // from _viewHandlers because the event belongs to the receiver; ids other than 0 mean that a
  // handler is there.
  _receiverHandler = _messageReceiver->MessageReceived.Add(_guard([this](const ChatMessage& m) { OnNewMessageReceived(m); }));
  AddHandler(_viewHandlers, _view->WriteMessageButtonClicked, [this] { OnWriteMessageButtonClicked(); });
  _view->ResetKeyboard();
  // Comes last, when the receiver's handler is in place, so a cached message that comes back over
  // the channel can be shown.
  _chatSpecialMessageSendNetwork->SendCachedChatMessages();
}

// Runs as its own task, so the rows do not wait for the count. With 3 users online and a limit of
// 50 the line reads "3/50".
async::Task<> TeamChatManager::UpdateOnlineLine() {
  const int online = co_await _onlineUsersInChatNetwork->GetOnlineUsersCount();
  if (!_subscribed) co_return;
  _view->UpdateController(std::to_string(online) + "/" + std::to_string(_teamConfig->MaxTeamMemberCount()));
}

void TeamChatManager::OnChatScrollerReachedTop() {
  // Once the shared data says the whole history is in, reaching the top sends no further request.
  if (_teamGeneralData->AreAllChatMessagesReceived) return;
  async::Forget(GetNextStepChatMessages());
}

async::Task<> TeamChatManager::GetNextStepChatMessages() {
  const std::vector<ChatMessage> page = co_await _chatFilterManager->GetChatHistory(false);
  if (!_subscribed) co_return;
  // The last argument is true just for these older pages; rows of the first page and live messages
  // pass false.
  for (const ChatMessage& record : page) _view->CreateNewMessage(record, _teamGeneralData->IsTeamLeader, true);
  // An empty page takes the same path with a count of 0, so the scroller's events are unlocked in
  // that case as well.
  const int count = static_cast<int>(page.size());
  _coroutineHandler->ActionAfterDelay(_guard([this, count] {
                                        if (!_subscribed) return;
                                        _view->SetScrollerMessagesCountDown(count);
                                        async::Forget(UpdateOnlineLine());
                                        _view->UnlockScrollerEvent();
                                      }),
                                      PageSettleFrames);
}

void TeamChatManager::OnNewMessageReceived(const ChatMessage& message) {
  if (!_subscribed) return;
  // When the view makes no row for the message, the list stays where the player has scrolled it.
  if (!_view->CreateNewMessage(message, _teamGeneralData->IsTeamLeader, false)) return;
  _coroutineHandler->ActionAfterDelay(LiveScrollDelay, _guard([this] {
                                        if (_subscribed) _view->SetScrollerToBottom();
                                      }));
}

void TeamChatManager::OnWriteMessageButtonClicked() { _view->OpenKeyboard(); }

void TeamChatManager::OnKeyboardClosed(const std::string& text) { async::Forget(SendTypedMessage(text)); }

// The text is taken by value because the coroutine can go on after the keyboard event, and the
// string it passed by reference, have ended.
async::Task<> TeamChatManager::SendTypedMessage(std::string text) {
  ChatMessage record;
  record.messageType = MessageType::Normal;
  record.displayName = _userMetaDataManager != nullptr ? _userMetaDataManager->GetPlayerName() : std::string();
  record.avatarUrl = _playerPrefsManager->SettingsData != nullptr ? _playerPrefsManager->SettingsData->AvatarUrl()
                                                                   : std::string();
  record.mainMessage = std::move(text);
  record.reportedList = std::vector<std::string>{};
  record.isDeleted = false;
  record.createdTime = core::Clock::Current().UnixSeconds();
  // Success adds no row here; rows for live messages come from OnNewMessageReceived.
  co_await _messageSender->SendMessage(
      std::move(record), [](const ChatMessage&) {},
      _guard([this] { _uiMessageManager->Show(ui::UIMessage::ShowFailedToSendChatMessage); }));
}

void TeamChatManager::OnLifeRequestButtonClicked() {
  // The button's wait starts again only after the server has accepted, so a failed request leaves
  // the button as it was.
  async::Forget(_lifeDonationNetwork->SendLifeRequest(
      _guard([this](SendLifeRequestResponseDTO) {
        _teamStorageManager->FetchTeamData();
        // The wait runs from the device's time, whatever the server recorded.
        _view->SetupLifeRequestButtonUi(app::DateTime::Now(),
                                        app::TimeStruct::GetTimeSpan(_teamConfig->LifeRequestInterval()));
      }),
      _guard([this](ErrorCode) { _uiMessageManager->Show(ui::UIMessage::ShowFailedToSendLifeRequest); })));
}

void TeamChatManager::OnHelpButtonClicked(const ChatMessage& message, Message& row) {
  const std::string id = ChatMessage::Text(message.messageId);
  // The row is remembered by message id as a reference, since it may be destroyed before the reply
  // comes and the rewards canvas is closed. RewardThenUpdateRow looks it up again.
  _cachedMessages[id] = engine::Ref<Message>(&row);
  async::Forget(_lifeDonationNetwork->DonateLife(
      id, ChatMessage::Text(message.senderId),
      _guard([this, message](DonateLifeResponseDTO reply) {
        ChatMessage updated = std::move(reply.message.content);
        // The row stays the one it was: its ids and who sees it are the shown message's.
        updated.messageId = message.messageId;
        updated.channelId = message.channelId;
        updated.senderId = message.senderId;
        updated.isSelfMessage = message.isSelfMessage;
        // The player's reward depends on the server's answer: a failed donation grants nothing and
        // leaves the row unchanged.
        RewardThenUpdateRow(_teamConfig->LifeDonationReward(), updated);
      }),
      _guard([this](ErrorCode) { _uiMessageManager->Show(ui::UIMessage::ShowFailedToDonateLife); })));
}

// Collects a pass reward by adding the player's user name to the message's list and storing the
// edited message on the server. The reward is granted from the reply, not from the press.
void TeamChatManager::OnPassRewardMessageClicked(Message& row, const ChatMessage& message,
                                                 const std::vector<app::ShopItem>& reward) {
  const std::string id = ChatMessage::Text(message.messageId);
  _cachedMessages[id] = engine::Ref<Message>(&row);
  ChatMessage edited = message;
  // A missing list is made first, so there is one to add to: no list becomes one name, and a list
  // of two becomes three.
  if (!edited.userNames) edited.userNames = std::vector<std::string>{};
  edited.userNames->push_back(_nakamaUtils->GetNakamaUserName());
  const std::optional<Team>& team = _teamGeneralData->CurrentTeam();
  // The edit needs the team's id, so without a current team nothing is sent and nothing is
  // granted.
  if (!team) {
    _uiMessageManager->Show(ui::UIMessage::ShowFailedToCollectSeasonPassReward);
    return;
  }
  // The callback copies message and reward, because both came in by reference and the reply
  // arrives after this method has returned. The shown message's ids are put over the stored ones,
  // so that the row can be found again by its message id.
  async::Forget(_messageEditNetwork->EditChatMessage(
      _guard([this, message, reward](ChatMessage stored) {
        stored.messageId = message.messageId;
        stored.channelId = message.channelId;
        stored.senderId = message.senderId;
        stored.isSelfMessage = message.isSelfMessage;
        RewardThenUpdateRow(reward, stored);
      }),
      _guard([this](ErrorCode) { _uiMessageManager->Show(ui::UIMessage::ShowFailedToCollectSeasonPassReward); }), id,
      ChatMessage::Text(message.channelId), team->id, ChatMessage::Text(message.senderId), std::move(edited)));
}

// Shows the rewards canvas if there is one and leaves the granting to its closing. If there is no
// factory, or it creates nothing, the same callback runs at once, so the reward is granted either
// way.
void TeamChatManager::RewardThenUpdateRow(const std::vector<app::ShopItem>& items, const ChatMessage& updated) {
  auto onClosed = _guard([this, items, updated] {
    // Granted before the row is looked up, so a row that is gone by now does not cost the player
    // the reward.
    _resourceManager->GrantItems(items);
    const auto found = _cachedMessages.find(ChatMessage::Text(updated.messageId));
    if (found == _cachedMessages.end()) return;
    if (Message* row = found->second.Get()) row->UpdateController(updated);
  });
  if (_rewardsCanvasFactory != nullptr) {
    if (_rewardsCanvasFactory->Create(items, onClosed) != nullptr) return;
  }
  onClosed();
}

void TeamChatManager::OnJoinRequestAccepted(const ChatMessage& message) {
  async::Forget(_joinRequestNetwork->AcceptJoinRequest(
      ChatMessage::Text(message.joinRequestedUserId), ChatMessage::Text(message.messageId),
      _guard([this](std::string messageId) { _view->DeleteMessage(messageId); }),
      _guard([this](AcceptJoinRequestErrorResponse error, std::string messageId) {
        // In the first two cases the request's row is deleted along with the message to the
        // player. Any other error keeps the row, so the request can be answered again.
        switch (error) {
          case AcceptJoinRequestErrorResponse::UserAlreadyHasTeam:
            _uiMessageManager->Show(ui::UIMessage::ShowUserAlreadyHasATeam);
            _view->DeleteMessage(messageId);
            break;
          case AcceptJoinRequestErrorResponse::TeamIsMaxCapacity:
            _uiMessageManager->Show(ui::UIMessage::ShowAcceptRequestFailedBecauseTeamIsAtMaxCapacity);
            _view->DeleteMessage(messageId);
            break;
          default:
            _uiMessageManager->Show(ui::UIMessage::ShowFailedToAcceptJoinRequestGeneral);
            break;
        }
      })));
}

// The row goes only when the server confirms the denial; on an error it stays and can be used
// again.
void TeamChatManager::OnJoinRequestDenied(const ChatMessage& message) {
  async::Forget(_joinRequestNetwork->DenyJoinRequest(
      ChatMessage::Text(message.joinRequestedUserId), ChatMessage::Text(message.messageId),
      _guard([this](std::string messageId) { _view->DeleteMessage(messageId); }),
      _guard([this](DenyJoinRequestErrorResponse) { _uiMessageManager->Show(ui::UIMessage::ShowFailedToDenyJoinRequest); })));
}

void TeamChatManager::ReportMessage(const ChatMessage& message) {
  // The message disappears from this player's list after the server has taken the report, under
  // the id the reply brings.
  async::Forget(_reportMessageNetwork->ReportMessage(
      ChatMessage::Text(message.channelId), ChatMessage::Text(message.messageId),
      _guard([this](std::string messageId) { _view->DeleteMessage(messageId); }),
      _guard([this](ReportMessageErrorResponse) { _uiMessageManager->Show(ui::UIMessage::ShowFailedToReportMessage); })));
}

void TeamChatManager::OnGoToInboxTabClicked() { _signalBus->Fire(CloseTeamPopup{}); }

void TeamChatManager::OnStateExitedReached() {
  // Leaving while still opening ends the loading that OnTargetStateReached began. Clearing the
  // flag also makes a join that succeeds later give its channel back in OnSuccess.
  if (_opening) {
    _opening = false;
    _teamLoadingManager->FinishInPopupLoading();
  }
  Unsubscribe();
  _view->ClearMessages();
}

// Unlike the exit from the state, this touches neither the rows nor the loading.
void TeamChatManager::OnDispose() {
  TabManagerBase::OnDispose();
  _opening = false;
  Unsubscribe();
}

void TeamChatManager::RemoveHandlers() {
  // Cleared first, so that delayed callbacks and coroutines still waiting find the page no longer
  // live and stop.
  _subscribed = false;
  for (const auto& remove : _viewHandlers) remove();
  _viewHandlers.clear();
  // The id is still 0 if the page is left before the first history page came. Setting it back to 0
  // keeps a second call from removing the handler again.
  if (_receiverHandler != 0) _messageReceiver->MessageReceived.Remove(_receiverHandler);
  _receiverHandler = 0;
}

void TeamChatManager::Unsubscribe() {
  // Ties leaving the channel to a finished join, and makes a call from OnDispose after the state's
  // exit do nothing.
  if (!_subscribed) return;
  RemoveHandlers();
  _leaveChatNetwork->LeaveTeamChat();
}

}  // namespace tilvane::teams
