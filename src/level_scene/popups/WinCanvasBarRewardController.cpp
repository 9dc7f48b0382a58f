/*
 * Shows a won reward and moves it into a bar of the display. Injection works out the amount, Start
 * holds the bar back by what was paid, the continue tap schedules the count up, and the exit plays
 * the icon's animation. `_isShown` steers all the later steps, so a subclass must settle it before
 * Start.
 */
#include "level_scene/popups/WinCanvasBarRewardController.h"

#include <optional>
#include <string>
#include <vector>

#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "economy/offers/LuckyBetManager.h"
#include "level_scene/MiniGameManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::level {

void WinCanvasBarRewardController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  MiniGameManager* miniGames = nullptr;
  in(session)(_luckyBetManager)(_playerPrefsManager).Optional(miniGames);
  // `isForMiniGame` has to be set before injection, since it chooses where the amount comes from.
  if (!isForMiniGame) {
    _amount = LevelAmount(session->GetData<board::LevelEndingData>());
    return;
  }
  _amount = 0;
  _miniGameRewardsIt = false;
  const std::optional<std::vector<app::ShopItem>> rewards =
      miniGames != nullptr ? miniGames->GetCurrentLevelRewards() : std::nullopt;
  if (!rewards) return;
  for (const app::ShopItem& item : *rewards) {
    if (item.ResourceType != _resource) continue;
    // Entries of the same resource add up: counts of 10 and 5 give 15.
    _amount += item.Count;
    _miniGameRewardsIt = true;
  }
}

int WinCanvasBarRewardController::Balance() const {
  return _playerPrefsManager->ResourcesData->GetResourceAmount(_resource);
}

void WinCanvasBarRewardController::Start() {
  if (!_isShown) {
    gameObject().SetActive(false);
    // A reward the level does not pay has no balance to show either.
    if (ui::CoinBarController* bar = Bar()) bar->gameObject().SetActive(false);
    return;
  }
  if (amountText != nullptr) amountText->SetText(std::to_string(_amount));
  if (ui::CoinBarController* bar = Bar()) {
    // A mini-game's rewards are paid as they stand; a main level's went through the lucky bet.
    const int paid = isForMiniGame ? _amount : _luckyBetManager->GetRewardCount(_amount);
    // With a balance of 1200 and a reward the lucky bet turned from 50 into 100, the bar starts at
    // 1100.
    bar->SetCoinBarText(Balance() - paid);
  }
}

void WinCanvasBarRewardController::OnContinueButtonClick() {
  ui::CoinBarController* bar = Bar();
  if (!_isShown || bar == nullptr) return;
  // The bar outlives the popup's canvases: the count holds on to the bar and the balances only.
  storage::ResourcesData* resources = _playerPrefsManager->ResourcesData;
  // The balance is read when the delay ends, not at the tap.
  tween::DelayedCall(BarCountDelay, [bar, resources, type = _resource] {
    bar->UpdateCoinBarText(resources->GetResourceAmount(type));
  }).SetTarget(bar);
}

void WinCanvasBarRewardController::PlayAnimationOnExit(std::function<void()> onComplete) {
  anim::SkeletonAnimation* icon = IconAnimation();
  // The callback still has to run here, or a popup waiting for it would never go on.
  if (!_isShown || icon == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  ui::CoinBarController* bar = Bar();
  if (bar != nullptr && bar->target != nullptr) {
    if (anim::Bone* bone = icon->FindBone(TargetBoneName)) icon->SetBoneWorldPosition(*bone, bar->target->Position());
  }
  icon->GetAnimationState().SetAnimation(0, RotateAnimation, false);
  // Copies the flag and moves the callback in, so the delayed call needs nothing from this object.
  tween::DelayedCall(animationLength, [icon, clear = _clearsTrackOnExit, onComplete = std::move(onComplete)] {
    if (clear) icon->GetAnimationState().ClearTrack(0);
    if (onComplete) onComplete();
  }).SetTarget(icon);
}

}  // namespace tilvane::level
