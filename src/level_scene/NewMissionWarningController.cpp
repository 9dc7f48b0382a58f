/*
 * Fills the card once from the mission manager's seen step; each template widget is optional, and
 * a missing one just leaves its part out.
 */
#include "level_scene/NewMissionWarningController.h"

#include "ui/kit/UIHelper.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "platform/tween/Tween.h"

namespace tilvane::level {

void NewMissionWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  in(_manager).Optional(_uiHelper);
}

void NewMissionWarningController::SetupWarning() {
  const live_events::NewMissionManager& mission = *_manager;
  if (targetImage != nullptr) {
    targetImage->sprite = mission.GetMainTargetSprite();
    targetImage->transform().SetLocalScale({TargetScale, TargetScale, 1.0f});
  }
  const app::ShopItem& reward = mission.GetCurrentSeenStepReward().reward;
  // The picture changes only when there is a helper to look it up and a real resource type;
  // otherwise the template's sprite stays, while the amount below is still written.
  if (rewardImage != nullptr && _uiHelper != nullptr && reward.ResourceType != app::ResourceType::None) {
    rewardImage->sprite = _uiHelper->GetResourceTypeSprite(reward.ResourceType);
  }
  if (rewardAmountText != nullptr) rewardAmountText->SetText(std::to_string(reward.Count));
  // Both labels get the same number: with a step total of 40 they read 40 and 40 from the start,
  // while only the bar moves, reaching full after half a second.
  const std::string score = std::to_string(mission.GetCurrentSeenStepMaxTotalScore());
  if (progressText != nullptr) progressText->SetText(score);
  if (progressTargetText != nullptr) progressTargetText->SetText(score);
  if (progressBar != nullptr) gui::DOFillAmount(*progressBar, 1.0f, BarFillDuration).SetTarget(progressBar);
  if (descriptionText != nullptr) descriptionText->SetText(text::Format(descriptionLocalizedString, mission.Title()));
}

}  // namespace tilvane::level
