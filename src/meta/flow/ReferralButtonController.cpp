/*
 * Wires the button to the referral popup. Start attaches the listener, and a tap reaches OnClick
 * only while the controller is alive.
 */
#include "meta/flow/ReferralButtonController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "social/FriendReferralManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void ReferralButtonController::Inject(di::Injector& in) {
  in.Optional(_friendReferralManager).Optional(_referralPopups).Optional(_uiEventManager);
}

void ReferralButtonController::Start() {
  if (button == nullptr) button = gameObject().GetComponent<gui::Button>();
  if (button == nullptr) return;
  // The listener is held by the button or the event manager, so it keeps a Ref and not a bare
  // this.
  const engine::Ref<ReferralButtonController> self(this);
  auto click = [self] {
    if (ReferralButtonController* me = self.Get()) me->OnClick();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, click, true, 0.5f);
  else button->onClick.Add(click);
}

void ReferralButtonController::OnClick() {
  if (_friendReferralManager == nullptr || _referralPopups == nullptr) return;
  // Set before the call, so it is already true while ShowPopup runs.
  _friendReferralManager->ShowPopupOnDemand = true;
  _friendReferralManager->ShowPopup(*_referralPopups);
}

}  // namespace tilvane::meta
