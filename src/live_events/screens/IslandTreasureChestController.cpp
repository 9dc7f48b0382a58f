/*
 * Shows the progress through the treasure's level range and plays the opening of the chest. Start
 * draws the bar and, in the CoreGame state, lets a delayed tween fill one more step. OpenChest
 * runs separately: it moves the chest, waits for the move animation to end, opens the badge and
 * then calls the caller back. Delayed steps share the _alive token, which OnDestroy sets to false,
 * and they check it before touching the view.
 */
#include "live_events/screens/IslandTreasureChestController.h"

#include <algorithm>
#include <string>

#include "app/audio/UiSfxManager.h"
#include "app/config/ShopPackages.h"
#include "app/services/IGameStateManager.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {

// The manager's CurrentTreasureData field comes first and GetCurrentTreasureData is the fallback.
// The result may be null, with or without a manager, so callers test it.
const app::IslandTreasureData* TreasureOf(const IslandTreasureManager* manager) {
  if (!manager) return nullptr;
  return manager->CurrentTreasureData ? manager->CurrentTreasureData : manager->GetCurrentTreasureData();
}

}  // namespace

void IslandTreasureChestController::Inject(di::Injector& in) {
  in.Optional(_islandTreasureManager)
      .Optional(_gameStateManager)
      .Optional(_playerPrefsManager)
      .Optional(_uiEventManager)
      .Optional(_sfx)
      .Optional(_itemFactory)
      .Optional(_popupFactory);
}

void IslandTreasureChestController::Start() {
  if (button) {
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(button, [this] { OnButtonClick(); }, true, 0.5f);
    else
      button->onClick.Add([this] { OnButtonClick(); });
  }
  SetupProgressBar();
  const bool inLevel = _gameStateManager && _gameStateManager->CurrentState().Value() == app::GameState::CoreGame;
  const app::IslandTreasureData* treasure = TreasureOf(_islandTreasureManager);
  if (!inLevel || !treasure || !slider) return;
  // The target is one step past the bar set above: with 5 steps and step 2 it goes from 0.4 to
  // 0.6. The max keeps a treasure of zero steps from dividing by zero.
  const float target = static_cast<float>(_progressCurrentStep + 1) / std::max(1, treasure->Steps);
  gui::DOValue(*slider, target, FillDuration)
      .SetDelay(FillDelay)
      .SetTarget(slider)
      .OnComplete([this, alive = std::weak_ptr<bool>(_alive)] {
        // The lock fails once the component is gone and the flag is false after OnDestroy; in both
        // cases the members must not be touched.
        if (auto token = alive.lock(); !token || !*token) return;
        // The step goes up when the fill ends, so the count and the bar agree again.
        ++_progressCurrentStep;
        ShowStep();
        if (currentStepText) {
          engine::Transform* text = &currentStepText->transform();
          tween::Shake<engine::Vector3>([text] { return text->LocalScale(); },
                                        [text](engine::Vector3 v) { text->SetLocalScale(v); }, 0.2f,
                                        engine::Vector3{1, 1, 0})
              .SetTarget(text);
        }
      });
}

void IslandTreasureChestController::OnDestroy() { *_alive = false; }

// The step is the saved level less the treasure's start level, kept between 0 and the number of
// steps. With start 10, 5 steps and level 13 it is 3, or 2 in the CoreGame state, where Start then
// adds the missing one. Without a treasure both the step and the total are 0.
void IslandTreasureChestController::SetupProgressBar() {
  const app::IslandTreasureData* treasure = TreasureOf(_islandTreasureManager);
  const int level = _playerPrefsManager && _playerPrefsManager->CoreGameData
                        ? _playerPrefsManager->CoreGameData->CurrentLevel()
                        : 0;
  const bool inLevel = _gameStateManager && _gameStateManager->CurrentState().Value() == app::GameState::CoreGame;
  const int steps = treasure ? treasure->Steps : 0;
  // On the win popup the level just won shows as the bar fills.
  _progressCurrentStep = treasure ? std::clamp(level - treasure->StartLevelNumber - (inLevel ? 1 : 0), 0, steps) : 0;
  if (slider) slider->SetValueWithoutNotify(static_cast<float>(_progressCurrentStep) / std::max(1, steps));
  if (totalStepsText) totalStepsText->SetText(std::to_string(steps));
  ShowStep();
}

void IslandTreasureChestController::ShowStep() {
  if (currentStepText) currentStepText->SetText(std::to_string(_progressCurrentStep));
}

void IslandTreasureChestController::OnButtonClick() {
  if (!_islandTreasureManager || _islandTreasureManager->ShouldUnlockCurrentTreasure || !_popupFactory) return;
  ui::IslandTreasurePopupController* popup = _popupFactory->Create();
  const app::IslandTreasureData* treasure = TreasureOf(_islandTreasureManager);
  const int level = _playerPrefsManager && _playerPrefsManager->CoreGameData
                        ? _playerPrefsManager->CoreGameData->CurrentLevel()
                        : 0;
  // With start 10, 5 steps and level 13 the popup is told 2. The level counts as 0 when there is
  // no saved game data.
  if (popup && treasure) popup->SetRemainedLevels(treasure->StartLevelNumber + treasure->Steps - level);
}

// The callback waits in a member until the chest arrives; a further call before that replaces it.
void IslandTreasureChestController::OpenChest(std::function<void()> onChestOpenedCallback) {
  _onChestOpenedCallback = std::move(onChestOpenedCallback);
  StopFollowing();
  if (center) gui::DOMove(transform(), center->Position(), MoveDuration).SetEase(tween::Ease::InQuart).SetTarget(this);
  auto arrived = [this, alive = std::weak_ptr<bool>(_alive)] {
    if (auto token = alive.lock(); !token || !*token) return;
    // OpenBadge may return without showing a badge; the callback runs all the same, so the caller
    // is not left waiting.
    OpenBadge();
    if (auto callback = std::move(_onChestOpenedCallback)) {
      // Cleared before the call, so the callback runs once and may itself start another OpenChest
      // without its new callback being lost.
      _onChestOpenedCallback = nullptr;
      callback();
    }
  };
  anim::TrackEntry* move = chest ? chest->GetAnimationState().SetAnimation(0, MoveAnimation, false) : nullptr;
  // Without a chest or a track there is no animation end to wait for, so a timer as long as the
  // move tween stands in for it.
  if (!move) {
    tween::DelayedCall(MoveDuration, arrived).SetTarget(this);
    return;
  }
  move->Complete.Add([arrived](anim::TrackEntry&) { arrived(); });
}

void IslandTreasureChestController::OpenBadge() {
  const app::IslandTreasureData* treasure = TreasureOf(_islandTreasureManager);
  const int count = treasure ? static_cast<int>(treasure->RewardItems.size()) : 0;
  if (count < 1 || count > MaxBadgeItems) return;
  if (chest) {
    auto& state = chest->GetAnimationState();
    // The clip is chosen by the number of rewards: three play "badge_opening_3" once, then loop
    // "badges_idle_3". They run on track 1, apart from the move animation on track 0.
    state.SetAnimation(BadgeTrack, BadgeOpeningPrefix + std::to_string(count), false);
    state.AddAnimation(BadgeTrack, BadgeIdlePrefix + std::to_string(count), true, 0.0f);
  }
  if (_sfx) _sfx->PlayChestSfx();
  // The delayed step keeps its own copy, so it does not need the treasure to be still there when
  // the badge has opened.
  const std::vector<app::ShopItem> rewards = treasure->RewardItems;
  tween::DelayedCall(badgeDelay, [this, rewards, alive = std::weak_ptr<bool>(_alive)] {
    if (auto token = alive.lock(); !token || !*token) return;
    if (!_itemFactory) return;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      ui::ResourceItemController* item = _itemFactory->Create(rewards[i].ResourceType, rewards[i].Count, false);
      if (!item) continue;
      // The anchor goes by the reward's index, so an item that could not be made leaves its place
      // empty and the others keep theirs. A reward without an anchor hangs on the chest's own
      // transform.
      engine::Transform* anchor = i < badgeBones.size() ? badgeBones[i] : nullptr;
      item->transform().SetParent(anchor ? anchor : &transform(), false);
      item->transform().SetLocalScale({itemScale, itemScale, 1});
      _badgeItems.push_back(item);
    }
  }).SetTarget(this);
}

}  // namespace tilvane::live_events
