/*
 * Keeps the mission reward hidden until the popup opens it, then claims the step on the tap and
 * returns control through the stored completion. CanOpen is the popup's test beforehand;
 * OpenReward does not repeat it.
 */
#include "level_scene/popups/WinCanvasMissionController.h"

#include "app/services/CoreMetaData.h"
#include "live_events/MissionsManager.h"
#include "live_events/screens/MissionsIconController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::level {

void WinCanvasMissionController::Inject(di::Injector& in) { in(_missionsManager)(_coreMetaData); }

void WinCanvasMissionController::Start() {
  if (group != nullptr) group->alpha = 0.0f;
  if (collectButton != nullptr) {
    collectButton->gameObject().SetActive(false);
    collectButton->onClick.Add([this] { OnCollectClick(); });
  }
}

bool WinCanvasMissionController::CanOpen() const {
  return _missionsManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext) && _missionsManager->ShouldOpenReward;
}

void WinCanvasMissionController::OpenReward(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  if (group != nullptr) gui::DOFade(*group, 1.0f, FadeInDuration);
  if (collectButton != nullptr) collectButton->gameObject().SetActive(true);
  if (missionsIcon != nullptr) missionsIcon->OpenReward({});
  // A chest-type step fades the contents list away while the group around it fades in.
  if (_missionsManager->CurrentStepRewardType() == ChestRewardType && rewardsContent != nullptr) {
    gui::DOFade(*rewardsContent, 0.0f, ContentFadeOutDuration);
  }
}

void WinCanvasMissionController::OnCollectClick() {
  // Nothing sets the flag back, so one controller claims at most one step; a tap before OpenReward
  // has no completion and is ignored.
  if (_collected || !_onComplete) return;
  _collected = true;
  // Read before the claim, because claiming moves the event on and the answer could then concern
  // another step.
  const bool finalStep = _missionsManager->IsFinalStep();
  _missionsManager->OnRewardClaimed();
  std::function<void()> done = std::move(_onComplete);
  if (!finalStep && missionsIcon != nullptr) {
    // The completion travels with the icon's update, so returning here keeps it from also being
    // run below.
    missionsIcon->UpdateRewards(std::move(done));
    return;
  }
  done();
}

}  // namespace tilvane::level
