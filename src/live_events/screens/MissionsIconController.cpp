/*
 * Shows the current mission step's reward count under the icon by fading one canvas group in and
 * out. OpenReward and UpdateRewards both go through Fade, which keeps a single tween, so a new
 * fade replaces the running one.
 */
#include "live_events/screens/MissionsIconController.h"

#include <string>
#include <utility>

#include "live_events/MissionsManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::live_events {

void MissionsIconController::Inject(di::Injector& in) { in(_missionsManager); }

void MissionsIconController::Start() {
  // Hidden until OpenReward fades it in.
  if (rewards != nullptr) rewards->alpha = 0.0f;
}

void MissionsIconController::OnDestroy() { _fade.Kill(); }

void MissionsIconController::OpenReward(std::function<void()> onComplete) {
  ShowCurrentStepsRewards();
  Fade(1.0f, std::move(onComplete));
}

void MissionsIconController::UpdateRewards(std::function<void()> onComplete) {
  // The text is swapped at zero alpha, between the two fades, so the player doesn't see the number
  // jump. onComplete runs after the second fade.
  Fade(0.0f, [this, onComplete = std::move(onComplete)]() mutable {
    ShowCurrentStepsRewards();
    Fade(1.0f, std::move(onComplete));
  });
}

void MissionsIconController::ShowCurrentStepsRewards() {
  if (rewardText == nullptr) return;
  const app::MissionStep* step = _missionsManager->CurrentStep();
  // Adds up all items of the step: counts 2 and 3 show "x5". No step or a zero sum clears the
  // text.
  int count = 0;
  if (step != nullptr) {
    for (const app::ShopItem& item : step->rewardItems) count += item.Count;
  }
  rewardText->SetText(count > 0 ? "x" + std::to_string(count) : std::string{});
}

void MissionsIconController::Fade(float to, std::function<void()> then) {
  _fade.Kill();
  // Without a group the completion runs at once, so a waiting caller still goes on.
  if (rewards == nullptr) {
    if (then) then();
    return;
  }
  _fade = gui::DOFade(*rewards, to, FadeDuration).OnComplete([then = std::move(then)] {
    if (then) then();
  });
}

}  // namespace tilvane::live_events
