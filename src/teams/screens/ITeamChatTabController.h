// The chat page of the team panel as its manager sees it: the events the page and its rows raise, and what
// the manager asks of the page. Main thread only.
#pragma once
#include <string>
#include <string_view>

#include "app/services/DateTime.h"
#include "platform/core/Event.h"
#include "storage/ChatMessage.h"

namespace tilvane::teams {

class Message;

class ITeamChatTabController {
 public:
  virtual ~ITeamChatTabController() = default;

  // The touch keyboard closed with text that is not blank, cut to the chat's limit.
  core::Event<const std::string&> KeyboardClosed;
  core::Event<> WriteMessageButtonClicked;
  core::Event<const ChatMessage&> OnMessageReported;
  core::Event<const ChatMessage&> OnJoinRequestAccepted;
  core::Event<const ChatMessage&> OnJoinRequestDenied;
  core::Event<> OnScrollerReachedToTop;
  core::Event<Message&, const ChatMessage&> OnSeasonPassRewardMessageClicked;
  core::Event<Message&, const ChatMessage&> OnRewardPassRewardMessageClicked;
  core::Event<> OnLifeRequestButtonClicked;
  core::Event<> OnGoToInboxTabClicked;
  core::Event<> OnLifeRequestTimerCountDownFinished;
  core::Event<const ChatMessage&, Message&> OnHelpLifeButtonClicked;

  virtual void ResetKeyboard() = 0;
  // The members online over the team's maximum ("3/20"); the page has no place for it.
  virtual void UpdateController(std::string_view text) = 0;
  virtual void OpenKeyboard() = 0;
  // Makes and places the row of a message: at the top of the list with `createAtTop`, else at the bottom.
  // False when no row was made (an id that has one, a join request for a member who does not lead, a kind
  // without a row).
  virtual bool CreateNewMessage(const ChatMessage& chatMessage, bool isLeader, bool createAtTop) = 0;
  virtual void ClearMessages() = 0;
  virtual void SetScrollerToBottom() = 0;
  // Nothing for an id without a row.
  virtual void DeleteMessage(const std::string& messageId) = 0;
  virtual void UnlockScrollerEvent() = 0;
  virtual void LockScrollerEvent() = 0;
  // After a page of `messageCountDown` older rows was put on top: the list stays near the row that was on top.
  virtual void SetScrollerMessagesCountDown(int messageCountDown) = 0;
  // `lastRequestTime` in local time.
  virtual void SetupLifeRequestButtonUi(const app::DateTime& lastRequestTime, std::chrono::seconds requestTimeInterval) = 0;
};

}  // namespace tilvane::teams
