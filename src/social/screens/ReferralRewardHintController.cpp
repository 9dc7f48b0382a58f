/*
 * Shows and hides the hint panel through one path: opening, closing and the initial hiding all end
 * in SetShown, which keeps _open, the background and the canvas group in step. The ladder rows
 * share this panel, so each call to SetupSingleReward replaces the text of the one before.
 */
#include "social/screens/ReferralRewardHintController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social {

void ReferralRewardHintController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void ReferralRewardHintController::Awake() {
  const engine::Ref<ReferralRewardHintController> self(this);
  const auto close = [self] {
    if (ReferralRewardHintController* me = self.Get()) me->Close();
  };
  BindPress(_uiEventManager, closeButton, close);
  BindPress(_uiEventManager, panelButton, close);
  SetShown(false);
}

void ReferralRewardHintController::SetupSingleReward(const std::string& icon, const std::string& desc) {
  // An empty icon leaves the present sprite in place, while the description is replaced even by an
  // empty text.
  if (singleRewardIcon != nullptr && !icon.empty()) singleRewardIcon->sprite = icon;
  if (description != nullptr) description->SetText(desc);
  SetShown(true);
}

void ReferralRewardHintController::Close() { SetShown(false); }

void ReferralRewardHintController::SetShown(bool shown) {
  // Recorded before the null checks, so IsOpen follows the request even when the view parts are
  // not set.
  _open = shown;
  if (blurBackground != nullptr) blurBackground->SetActive(shown);
  if (singleRewardCanvasGroup != nullptr) {
    singleRewardCanvasGroup->gameObject().SetActive(shown);
    singleRewardCanvasGroup->alpha = shown ? 1.0f : 0.0f;
    singleRewardCanvasGroup->blocksRaycasts = shown;
  }
}

}  // namespace tilvane::social
