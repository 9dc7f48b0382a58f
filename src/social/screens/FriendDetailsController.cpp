/*
 * Fills one friend's row and picks which of its three buttons is visible. Setup writes the name
 * and level at once, hides the buttons and starts an asynchronous read of the invitation status,
 * whose result goes to ShowStatus. A press on the invite button sends a team invitation, and
 * success switches the row to waiting without reading the status again.
 */
#include "social/screens/FriendDetailsController.h"

#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social {
namespace {

void Show(gui::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

}  // namespace

void FriendDetailsController::Inject(di::Injector& in) { in.Optional(_friendManager).Optional(_uiEventManager); }

void FriendDetailsController::Setup(const std::string& name, int level, std::string herId) {
  // A peer's name: plain text.
  if (herName != nullptr) herName->SetPlainText(name);
  if (herLevel != nullptr) herLevel->SetText(std::to_string(level));
  if (herClanName != nullptr) herClanName->SetText(UnknownTeamName);
  // Invite reads the id at the time of the press, so the single binding below stays right when
  // Setup is called again for another friend.
  _herId = std::move(herId);
  if (!_bound) {
    _bound = true;
    const engine::Ref<FriendDetailsController> self(this);
    BindPress(_uiEventManager, inviteBtn, [self] {
      if (FriendDetailsController* me = self.Get()) me->Invite();
    });
  }
  // None belongs to no button, so all three are hidden until the status is known, and stay hidden
  // if the read fails.
  ShowStatus(InvitationStatus::None);
  if (_friendManager == nullptr) return;
  // The lambda captures nothing on purpose: the closure is a temporary that dies at the end of
  // this statement, so captures would dangle after the first suspension. Parameters are kept in
  // the coroutine frame instead; the FriendManager is only referenced and must outlive the read.
  [](FriendManager& friends, std::string id, engine::Ref<FriendDetailsController> row) -> async::Task<> {
    InvitationStatus status = InvitationStatus::None;
    try {
      auto read = friends.GetInvitationStatusAndDeleteCorrespondingMessagesForUser(std::move(id));
      status = co_await std::move(read);
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[FriendDetailsController]: the invitation status could not be read: ") + e.what());
      co_return;
    }
    if (FriendDetailsController* me = row.Get()) me->ShowStatus(status);
  }(*_friendManager, _herId, engine::Ref<FriendDetailsController>(this))
      .Forget();
}

void FriendDetailsController::ShowStatus(InvitationStatus status) {
  // A rejected invitation may be sent again. Each status falls under at most one of the three
  // buttons, so two are never visible together.
  const bool invite = status == InvitationStatus::CanInvite || status == InvitationStatus::CantInviteCauseOfNoGroups ||
                      status == InvitationStatus::Rejected;
  const bool waiting = status == InvitationStatus::InvitedAndWaiting ||
                       status == InvitationStatus::AcceptedAndWaitingForTheAdminCauseTheGroupIsPrivate;
  Show(inviteBtn, invite);
  Show(waitingButton, waiting);
  Show(deactivatedInviteBtn, status == InvitationStatus::CantInviteCauseYourGroupCapIsFull);
}

void FriendDetailsController::OnGroupDetailsReady(const std::optional<std::string>& herGroupName) {
  // Without a group name the unknown-team text from Setup stays.
  if (herGroupName && herClanName != nullptr) herClanName->SetPlainText(*herGroupName);
}

void FriendDetailsController::Invite() {
  if (_friendManager == nullptr) return;
  ui::UIEventManager* events = _uiEventManager;
  if (events != nullptr) events->StartLoading();
  // Captures only the manager pointer, so the overlay is ended even if the row has been destroyed
  // meanwhile.
  const auto hide = [events] {
    if (events != nullptr) events->FinishLoading();
  };
  const engine::Ref<FriendDetailsController> self(this);
  FriendManager* friends = _friendManager;
  friends->SendGroupInvitationMessageToUser(
      _herId, hide,
      [hide, self, friends] {
        hide();
        // Only the button change depends on the row; the friend list is refreshed whether or not
        // the row still exists.
        if (FriendDetailsController* me = self.Get()) me->ShowStatus(InvitationStatus::InvitedAndWaiting);
        friends->UpdateFriendListFromServer(false).Forget();
      },
      hide);
}

}  // namespace tilvane::social
