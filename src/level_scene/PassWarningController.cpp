/*
 * Serves both passes through one base manager pointer, chosen at injection, so the card's setup
 * never needs to know which pass it shows.
 */
#include "level_scene/PassWarningController.h"

#include <string>

#include "app/config/RewardContent.h"
#include "ui/kit/UIHelper.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tween.h"

namespace tilvane::level {

void PassWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  // The injector is handed a pointer of the concrete manager type in each branch, and the result
  // is then kept as the shared base; _isRewardPass must be set before this runs, which the
  // constructor ensures.
  if (_isRewardPass) {
    live_events::RewardPassManager* manager = nullptr;
    in(manager);
    _manager = manager;
  } else {
    live_events::SeasonPassManager* manager = nullptr;
    in(manager);
    _manager = manager;
  }
  in.Optional(_uiHelper);
}

void PassWarningController::SetupWarning() {
  const int step = _manager->GetSeasonPassStep();
  // The reward is looked up one step ahead, but the step size below uses the current step: at step
  // 4 the card shows the reward for 5 and the items that step 4 takes.
  const app::RewardContent reward = _manager->GetNextLevelRewardType(step + 1);
  const bool chest = reward.rewardType == app::RewardContentType::Chest;
  if (chestImage != nullptr) {
    chestImage->gameObject().SetActive(chest);
    if (chest) chestImage->transform().SetLocalScale({chestsScale, chestsScale, 1.0f});
  }
  // The resource picture and amount are the opposite of the chest: exactly one of the two looks is
  // active. The amount is written even while hidden.
  if (resourceImage != nullptr) {
    resourceImage->gameObject().SetActive(!chest);
    if (!chest && _uiHelper != nullptr && reward.resourceType != app::ResourceType::None)
      resourceImage->sprite = _uiHelper->GetResourceTypeSprite(reward.resourceType);
  }
  if (resourceAmountText != nullptr) {
    resourceAmountText->gameObject().SetActive(!chest);
    resourceAmountText->SetText(std::to_string(reward.amount));
  }
  const std::string needed = std::to_string(_manager->GetStepSize(step));
  if (progressText != nullptr) progressText->SetText(needed);
  if (progressTargetText != nullptr) progressTargetText->SetText(needed);
  if (progressBar != nullptr) gui::DOFillAmount(*progressBar, 1.0f, BarFillDuration).SetTarget(progressBar);
}

}  // namespace tilvane::level
