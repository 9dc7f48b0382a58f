/*
 * Shows one heart from a friend and claims it by its message id. Setup fills the row and binds the
 * button; a press runs Claim, whose outcome decides whether the row stays or is removed.
 */
#include "social/screens/ReceiveLifeFromFriendRowController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void ReceiveLifeFromFriendRowController::Inject(di::Injector& in) {
  in.Optional(_heartExchangeManager).Optional(_uiMessageManager).Optional(_uiEventManager);
}

void ReceiveLifeFromFriendRowController::Setup(std::string friendUserId, std::string correspondingMsgId,
                                               const std::string& displayName, const std::string&) {
  _friendId = std::move(friendUserId);
  _correspondingMsgId = std::move(correspondingMsgId);
  _isSendLife = false;
  if (receiveLifeBtn != nullptr) receiveLifeBtn->gameObject().SetActive(true);
  if (sendLifeBtn != nullptr) sendLifeBtn->gameObject().SetActive(false);
  // A peer's name: plain text.
  if (friendDisplayName != nullptr) friendDisplayName->SetPlainText(displayName);
  // Setup may run again with another heart: the texts and ids are replaced, but the handler is
  // bound once. It reads the message id at the press, so it claims the newest one.
  if (_bound) return;
  _bound = true;
  const engine::Ref<ReceiveLifeFromFriendRowController> self(this);
  BindPress(_uiEventManager, receiveLifeBtn, [self] {
    if (ReceiveLifeFromFriendRowController* me = self.Get()) me->Claim();
  });
}

void ReceiveLifeFromFriendRowController::Claim() {
  if (_heartExchangeManager == nullptr) return;
  const engine::Ref<ReceiveLifeFromFriendRowController> self(this);
  ui::UIMessageManager* messages = _uiMessageManager;
  const auto show = [messages](ui::UIMessage message) {
    if (messages != nullptr) messages->Show(message);
  };
  // The row goes when the heart is claimed or no longer exists. With full lives or after a failure
  // it stays, as the heart can still be claimed later.
  _heartExchangeManager->TryClaimHeartWithMessageId(
      _correspondingMsgId,
      [self, show] {
        show(ui::UIMessage::ShowClaimableHeartIsNull);
        if (ReceiveLifeFromFriendRowController* me = self.Get()) me->Remove();
      },
      [show] { show(ui::UIMessage::ShowCantClaimHeartCuzOfFullLives); },
      [self, show] {
        show(ui::UIMessage::ShowSuccessfullyClaimedHearts);
        if (ReceiveLifeFromFriendRowController* me = self.Get()) me->Remove();
      },
      [show] { show(ui::UIMessage::ShowFailedToClaimHearts); });
}

void ReceiveLifeFromFriendRowController::Remove() {
  // The row remains on screen while it shrinks, so its button is switched off first to keep a
  // second press from claiming again.
  if (receiveLifeBtn != nullptr) receiveLifeBtn->interactable = false;
  ShrinkAndDestroy(gameObject());
}

}  // namespace tilvane::social
