/*
 * Builds the friends page in two asynchronous steps. Setup clears the old rows, hides both states
 * and asks FriendManager for the accepted friends; with that list in hand it has the channels
 * opened and the invitations cached, and only then does ShowStates choose a state and make the
 * rows. Both steps check that the view still exists and that no newer Setup has begun. Buttons are
 * bound once, while rows are made anew each time.
 */
#include "social/screens/ClanFriendsStateController.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "social/ConfigTexts.h"
#include "app/config/Messages.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "social/FriendManager.h"
#include "social/ReferralManager.h"
#include "social/screens/AddFriendCodeController.h"
#include "social/screens/ShareReferralCodeBtnController.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social {

void ClanFriendsStateController::Inject(di::Injector& in) {
  in.Optional(_friendManager).Optional(_referralManager).Optional(_uiEventManager);
  in.Optional(_addFriendPopupFactory).Optional(_invitationRowFactory).Optional(_messages).Optional(_texts);
  in.Optional(_detailsFactory);
}

int ClanFriendsStateController::LevelOf(const backend::User& user) {
  // The public record is a peer's: anything but a whole number is no level.
  const nlohmann::json metadata = nlohmann::json::parse(user.Metadata, nullptr, false);
  // With exceptions turned off, a failed parse yields a discarded value, which is not an object
  // and so ends here as 0. An object with "level": 12 gives 12, while "level": "12" or "level":
  // 12.5 fails the integer test and gives 0.
  if (!metadata.is_object()) return 0;
  const auto level = metadata.find("level");
  return level != metadata.end() && level->is_number_integer() ? level->get<int>() : 0;
}

void ClanFriendsStateController::Setup() {
  ClearRows(friendListParent);
  ClearRows(friendDetailsParent);
  // Both states stay hidden until the friends are known, so the empty state does not flash up for
  // a player who has friends.
  if (noFriendStateParent != nullptr) noFriendStateParent->SetActive(false);
  if (normalState != nullptr) normalState->SetActive(false);
  // If the page is shown twice in quick succession the readings carry, say, 1 and 2. When the
  // answer for 1 arrives it finds _generation at 2 and stops; otherwise both would add their rows
  // to the same lists.
  const int generation = ++_generation;
  const engine::Ref<ClanFriendsStateController> self(this);
  if (_friendManager != nullptr) {
    _friendManager->GetAcceptedFriendsFromCachedList([self, generation](std::vector<backend::User> friends) {
      ClanFriendsStateController* me = self.Get();
      if (me == nullptr || me->_generation != generation) return;
      // Runs before ShowStates because that method reads the invitations synchronously from
      // FriendManager. The friends are copied into the callback, as the outer one may have
      // returned long before.
      me->_friendManager->OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList([self, generation, friends] {
        ClanFriendsStateController* view = self.Get();
        if (view != nullptr && view->_generation == generation) view->ShowStates(friends);
      });
    });
  }
  if (_referralManager != nullptr) _referralManager->Setup([] {});
  // OnEnable calls Setup every time the page is shown; without this flag one press would open a
  // popup for each earlier showing.
  if (!_bound) {
    _bound = true;
    BindPress(_uiEventManager, lifeExchangeBtn, [] {});
    BindPress(_uiEventManager, addFriendBtn, [self] {
      ClanFriendsStateController* me = self.Get();
      if (me != nullptr && me->_addFriendPopupFactory != nullptr) me->_addFriendPopupFactory->Create();
    });
  }
}

void ClanFriendsStateController::ShowStates(const std::vector<backend::User>& acceptedFriends) {
  const bool any = !acceptedFriends.empty();
  if (noFriendStateParent != nullptr) noFriendStateParent->SetActive(!any);
  if (!any) {
    if (noFriendShareCodeController != nullptr) noFriendShareCodeController->Setup();
    // No extra action is needed here, since the field sits in the page itself and there is no
    // popup to close.
    if (addFriendCodeController != nullptr) addFriendCodeController->Setup(nullptr);
  }
  if (normalState != nullptr) normalState->SetActive(any);
  if (shareCodeCodeBtnController != nullptr) shareCodeCodeBtnController->Setup();
  if (addFriendBtnText != nullptr && _messages != nullptr)
    addFriendBtnText->SetText(MessageText(_texts, any ? _messages->enterFriendCode : _messages->enterReferralCode));
  // With no friends both lists stay empty, as Setup left them.
  if (!any || _friendManager == nullptr) return;
  if (_invitationRowFactory != nullptr && friendListParent != nullptr) {
    for (const FriendManager::Pair& invitation : _friendManager->GetInvitationsSentForMe()) {
      FriendInvitationDetailsController* row = _invitationRowFactory->Create();
      AdoptRow(*row, *friendListParent);
      row->Setup(invitation);
    }
  }
  // Checked apart from the invitation rows, so a missing invitation factory or list does not keep
  // the friends' details from being built.
  if (_detailsFactory == nullptr || friendDetailsParent == nullptr) return;
  for (const backend::User& user : acceptedFriends) {
    FriendDetailsController* details = _detailsFactory->Create();
    AdoptRow(*details, *friendDetailsParent);
    details->Setup(user.DisplayName.empty() ? user.Username : user.DisplayName, LevelOf(user), user.Id);
  }
}

}  // namespace tilvane::social
