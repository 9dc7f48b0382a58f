/*
 * Matches the level's rewards to the template's entries by resource type and switches on those
 * that have a match.
 */
#include "ui/kit/MiniGameRewardsPreviewController.h"

#include <algorithm>
#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "ui/kit/IMiniGameLevelPrompt.h"

namespace tilvane::ui {

void MiniGameRewardsPreviewController::Inject(di::Injector& in) { in.Optional(_miniGame); }

void MiniGameRewardsPreviewController::Start() {
  if (_miniGame == nullptr) return;
  const std::optional<std::vector<app::ShopItem>> rewards = _miniGame->GetCurrentLevelRewards();
  if (!rewards) return;
  for (Entry& entry : entries) {
    // The search stops at the first match, so if the level listed two Coin rewards of 50 and 20,
    // the entry would show 50, not 70.
    const auto item = std::find_if(rewards->begin(), rewards->end(),
                                   [&](const app::ShopItem& reward) { return reward.ResourceType == entry.resourceType; });
    if (item == rewards->end()) continue;
    if (entry.view != nullptr) entry.view->SetActive(true);
    if (entry.amountText != nullptr) entry.amountText->SetText(std::to_string(item->Count));
  }
}

}  // namespace tilvane::ui
