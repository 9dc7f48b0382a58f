#include "social/screens/ClanFriendsStateController.h"

#include <vector>

#include "app/text/StringDatabase.h"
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
  in.Optional(_addFriendPopupFactory).Optional(_invitationRowFactory).Optional(_messages).Optional(_strings);
}

void ClanFriendsStateController::Setup() {
  if (friendListParent != nullptr) {
    const std::vector<engine::Transform*> rows = friendListParent->transform().Children();
    for (engine::Transform* row : rows) engine::Destroy(&row->gameObject());
  }
  if (noFriendStateParent != nullptr) noFriendStateParent->SetActive(false);
  if (normalState != nullptr) normalState->SetActive(false);
  const int generation = ++_generation;
  const engine::Ref<ClanFriendsStateController> self(this);
  if (_friendManager != nullptr) {
    _friendManager->GetAcceptedFriendsFromCachedList([self, generation](std::vector<backend::User> friends) {
      ClanFriendsStateController* me = self.Get();
      if (me == nullptr || me->_generation != generation) return;
      const std::size_t count = friends.size();
      me->_friendManager->OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList([self, generation, count] {
        ClanFriendsStateController* view = self.Get();
        if (view != nullptr && view->_generation == generation) view->ShowStates(count);
      });
    });
  }
  if (_referralManager != nullptr) _referralManager->Setup([] {});
  if (!_bound) {
    _bound = true;
    BindPress(_uiEventManager, lifeExchangeBtn, [] {});
    BindPress(_uiEventManager, addFriendBtn, [self] {
      ClanFriendsStateController* me = self.Get();
      if (me != nullptr && me->_addFriendPopupFactory != nullptr) me->_addFriendPopupFactory->Create();
    });
  }
}

void ClanFriendsStateController::ShowStates(std::size_t acceptedFriends) {
  const bool any = acceptedFriends > 0;
  if (noFriendStateParent != nullptr) noFriendStateParent->SetActive(!any);
  if (!any) {
    if (noFriendShareCodeController != nullptr) noFriendShareCodeController->Setup();
    if (addFriendCodeController != nullptr) addFriendCodeController->Setup(nullptr);
  }
  if (normalState != nullptr) normalState->SetActive(any);
  if (shareCodeCodeBtnController != nullptr) shareCodeCodeBtnController->Setup();
  if (addFriendBtnText != nullptr && _messages != nullptr)
    addFriendBtnText->SetText(MessageText(_strings, any ? _messages->enterFriendCode : _messages->enterReferralCode));
  if (!any || _friendManager == nullptr || _invitationRowFactory == nullptr || friendListParent == nullptr) return;
  for (const FriendManager::Pair& invitation : _friendManager->GetInvitationsSentForMe()) {
    FriendInvitationDetailsController* row = _invitationRowFactory->Create();
    row->transform().SetParent(&friendListParent->transform(), false);
    row->transform().SetLocalScale({1, 1, 1});
    row->Setup(invitation);
  }
}

}  // namespace tilvane::social
