/*
 * Carries the player's answer to a friend's team invitation over to FriendManager. Setup keeps the
 * message and starts a fetch of the sender's name; only when that succeeds does OnNameFetched fill
 * the text and bind the two buttons. Accept and Reject then hand over the kept message, and each
 * of their callbacks ends in DestroyRow if the row still exists.
 */
#include "social/screens/FriendInvitationDetailsController.h"

#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "server/ServerData.h"
#include "social/FriendManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void FriendInvitationDetailsController::Inject(di::Injector& in) {
  in.Optional(_friendManager).Optional(_uiMessageManager).Optional(_uiEventManager).Optional(_serverData);
}

void FriendInvitationDetailsController::Setup(ApiChannelMessageAndDeserializedContent groupInvitationMsg) {
  _message = std::move(groupInvitationMsg);
  if (_serverData == nullptr || !_message.channelMessage) return;
  const engine::Ref<FriendInvitationDetailsController> self(this);
  // The lambda captures nothing and takes what it needs as parameters: a coroutine copies its
  // parameters into its frame, while captures would die with the temporary lambda at the end of
  // this statement, before the fetch resumes.
  [](server::ServerData& server, std::string userName, engine::Ref<FriendInvitationDetailsController> row) -> async::Task<> {
    std::string name;
    try {
      auto fetch = server.FetchDisplayName(std::move(userName));
      name = co_await std::move(fetch);
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[FriendInvitationDetailsController]: the sender's name could not be read: ") + e.what());
      co_return;
    }
    // The row may have been destroyed during the wait, so it is looked up again through the Ref.
    if (FriendInvitationDetailsController* me = row.Get()) me->OnNameFetched(name);
  }(*_serverData, _message.channelMessage->Username, self)
      .Forget();
}

// Meant to run once per row: the text serves as its own format string and is overwritten with the
// result, placeholder included.
void FriendInvitationDetailsController::OnNameFetched(const std::string& displayName) {
  // The name is a peer's: shown as plain text.
  if (invitationText != nullptr) invitationText->SetPlainText(text::Format(invitationText->GetText(), displayName));
  const engine::Ref<FriendInvitationDetailsController> self(this);
  BindPress(_uiEventManager, acceptBtn, [self] {
    if (FriendInvitationDetailsController* me = self.Get()) me->Accept();
  });
  BindPress(_uiEventManager, rejectBtn, [self] {
    if (FriendInvitationDetailsController* me = self.Get()) me->Reject();
  });
}

void FriendInvitationDetailsController::Accept() {
  if (_friendManager == nullptr || _removing) return;
  const engine::Ref<FriendInvitationDetailsController> self(this);
  // Captured apart from the row, so the outcome is still shown when the row is gone by the time
  // the answer comes.
  ui::UIMessageManager* messages = _uiMessageManager;
  const auto done = [self] {
    if (FriendInvitationDetailsController* me = self.Get()) me->DestroyRow();
  };
  _friendManager->AcceptGroupInvitation(
      _message,
      [messages, done] {
        if (messages) messages->Show(ui::UIMessage::ShowGroupNotFound);
        done();
      },
      [messages, done](int minLevel) {
        if (messages) messages->Show(ui::UIMessage::ShowGroupFeatureLevelLimit, minLevel);
        done();
      },
      [messages, done](bool isOpen, std::string teamName) {
        if (messages) {
          // An open team is joined at once, so its name is shown; otherwise accepting only files a
          // join request that an admin must approve.
          if (isOpen) messages->Show(ui::UIMessage::ShowGroupJoined, std::move(teamName), nullptr);
          else messages->Show(ui::UIMessage::ShowGroupWaitForAdminToAcceptJoinRequest);
        }
        done();
      },
      [messages, done] {
        if (messages) messages->Show(ui::UIMessage::ShowFailedToAcceptFriendTeamInvitationMessage);
        done();
      });
}

void FriendInvitationDetailsController::Reject() {
  if (_friendManager == nullptr || _removing) return;
  const engine::Ref<FriendInvitationDetailsController> self(this);
  ui::UIMessageManager* messages = _uiMessageManager;
  // A successful rejection removes the row silently; a failed one shows the time-out message first
  // and removes it as well.
  _friendManager->RejectInvitation(
      _message,
      [self] {
        if (FriendInvitationDetailsController* me = self.Get()) me->DestroyRow();
      },
      [self, messages] {
        if (messages) messages->Show(ui::UIMessage::ShowGeneralWaitingTimeoutMessage);
        if (FriendInvitationDetailsController* me = self.Get()) me->DestroyRow();
      });
}

void FriendInvitationDetailsController::DestroyRow() {
  if (_removing) return;
  // Set before the animation starts, because the row lives on while it shrinks: Accept and Reject
  // check the flag, so a late press sends nothing, and a second answer starts no second removal.
  _removing = true;
  ShrinkAndDestroy(gameObject());
}

}  // namespace tilvane::social
