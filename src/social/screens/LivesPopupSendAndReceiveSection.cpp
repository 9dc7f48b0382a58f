/*
 * Lists accepted friends as selectable rows and sends hearts or heart requests to the selected
 * ones. Start binds both buttons and fills the list from the cache. A press refreshes the friend
 * list from the server, then AfterRefresh walks the existing rows and passes each selected one to
 * Serve, whose callbacks fade the row or show a message. The rows are rebuilt only by ShowFriends,
 * so a selection survives the refresh.
 */
#include "social/screens/LivesPopupSendAndReceiveSection.h"

#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/FriendManager.h"
#include "social/ProfileAvatarManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void LivesPopupSendAndReceiveSection::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_uiMessageManager).Optional(_friendManager).Optional(_heartExchangeManager);
  in.Optional(_rowFactory).Optional(_profileAvatarManager);
}

void LivesPopupSendAndReceiveSection::Start() {
  const engine::Ref<LivesPopupSendAndReceiveSection> self(this);
  BindPress(_uiEventManager, sendLifeBtn, [self] {
    if (LivesPopupSendAndReceiveSection* me = self.Get()) me->OnButton(Action::Send);
  });
  BindPress(_uiEventManager, requestLifeBtn, [self] {
    if (LivesPopupSendAndReceiveSection* me = self.Get()) me->OnButton(Action::Request);
  });
  ShowFriends();
}

void LivesPopupSendAndReceiveSection::OnButton(Action action) {
  if (_friendManager == nullptr) return;
  if (_uiEventManager != nullptr) _uiEventManager->StartLoading();
  // Everything used after the wait is a parameter, kept in the coroutine's frame; the section is
  // held as a Ref because the popup may close while the refresh runs.
  [](FriendManager& friends, ui::UIEventManager* events, engine::Ref<LivesPopupSendAndReceiveSection> self,
     Action action) -> async::Task<> {
    try {
      auto refresh = friends.UpdateFriendListFromServer(true);
      co_await std::move(refresh);
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[LivesPopupSendAndReceiveSection]: the friend list could not be read: ") + e.what());
      co_return;
    }
    // Ends the overlay before looking at the section, so it goes away even when the popup has
    // closed.
    if (events != nullptr) events->FinishLoading();
    if (LivesPopupSendAndReceiveSection* me = self.Get()) me->AfterRefresh(action);
  }(*_friendManager, _uiEventManager, engine::Ref<LivesPopupSendAndReceiveSection>(this), action)
      .Forget();
}

void LivesPopupSendAndReceiveSection::AfterRefresh(Action action) {
  bool anySelected = false;
  // Shared by all callbacks of this press, and on the heap because they may run after this
  // function has returned. Each press gets a fresh flag.
  const auto toldSent = std::make_shared<bool>(false);
  for (SendOrReceiveLiveFriendPresenter* row : _rows) {
    if (!row->IsSelected() || !row->IsActive()) continue;
    anySelected = true;
    // Deselected before the answer is known, so the next press does not serve this friend again
    // unless the player selects the row anew.
    row->Deselect();
    Serve(action, *row, toldSent);
  }
  if (!anySelected) ShowFriends();
}

void LivesPopupSendAndReceiveSection::Serve(Action action, SendOrReceiveLiveFriendPresenter& row,
                                             const std::shared_ptr<bool>& toldSent) {
  if (_heartExchangeManager == nullptr) return;
  // The answer may come after ShowFriends has destroyed the row, so the callbacks reach it only
  // through this Ref.
  const engine::Ref<SendOrReceiveLiveFriendPresenter> target(&row);
  ui::UIMessageManager* messages = _uiMessageManager;
  const auto fade = [target] {
    if (SendOrReceiveLiveFriendPresenter* r = target.Get()) r->SetupAsDeActive();
  };
  // One message for the whole press, however many friends it served.
  const auto sent = [fade, messages, toldSent] {
    fade();
    // Every served row fades, but only the first success speaks: three selected friends give three
    // fades and one message.
    if (*toldSent || messages == nullptr) return;
    *toldSent = true;
    messages->Show(ui::UIMessage::ShowHeartSentSuccessfully, nullptr);
  };
  // Does not fade the row, so the friend can be selected again for another try. Failures do not
  // share the flag: each one shows its own message.
  const auto failed = [messages] {
    if (messages != nullptr) messages->Show(ui::UIMessage::ShowFailedToSendHeart);
  };
  if (action == Action::Send) {
    _heartExchangeManager->TrySendHeartToFriend(
        row.friendUserId, "",
        [fade, messages] {
          fade();
          if (messages != nullptr) messages->Show(ui::UIMessage::ShowAnotherHeartSentToThisFriendToday);
        },
        sent, failed);
  } else {
    // The second callback is the case of a friend already asked today: the row fades without a
    // message, unlike a repeated heart, which is explained.
    _heartExchangeManager->SendHeartRequestToFriend(row.friendUserId, sent, fade, failed);
  }
}

void LivesPopupSendAndReceiveSection::ShowFriends() {
  if (_friendManager == nullptr) return;
  const engine::Ref<LivesPopupSendAndReceiveSection> self(this);
  _friendManager->GetAcceptedFriendsFromCachedList([self](std::vector<backend::User> friends) {
    LivesPopupSendAndReceiveSection* me = self.Get();
    if (me == nullptr) return;
    // The old rows are destroyed and forgotten together, as _rows holds plain pointers that
    // AfterRefresh follows without a check.
    for (SendOrReceiveLiveFriendPresenter* row : me->_rows) engine::Destroy(&row->gameObject());
    me->_rows.clear();
    // Set before the factory and parent are checked, so the text is right even where no rows can
    // be built.
    if (me->noFriendsText != nullptr) me->noFriendsText->SetActive(friends.empty());
    if (me->_rowFactory == nullptr || me->friendsParent == nullptr) return;
    for (const backend::User& user : friends) {
      SendOrReceiveLiveFriendPresenter* row = me->_rowFactory->Create();
      AdoptRow(*row, *me->friendsParent);
      row->friendUserId = user.Id;
      // A friend without a display name is listed by username.
      row->SetFriendName(user.DisplayName.empty() ? user.Username : user.DisplayName);
      if (me->_profileAvatarManager != nullptr && row->friendAvatar != nullptr)
        me->_profileAvatarManager->SetupProfileAvatar(*row->friendAvatar, user.AvatarUrl);
      const engine::Ref<SendOrReceiveLiveFriendPresenter> target(row);
      BindPress(me->_uiEventManager, row->GetButton(), [target] {
        SendOrReceiveLiveFriendPresenter* r = target.Get();
        // A faded row ignores presses, so a friend already served cannot be selected until the
        // list is rebuilt.
        if (r == nullptr || !r->IsActive()) return;
        if (r->IsSelected()) r->Deselect();
        else r->Select();
      });
      me->_rows.push_back(row);
    }
  });
}

}  // namespace tilvane::social
