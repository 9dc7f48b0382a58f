/*
 * Drives one power-up button: its look, its countdown when the power-up is infinite, and what a
 * tap does. Selection lives in the shared pre-level data and counts in the player's resources; the
 * button reads both again in Refresh, which runs at start, when the count changes and after a
 * toggle. A tap either explains the lock, opens the purchase popup or flips the selection. Update
 * only keeps the infinite time text current.
 */
#include "level_scene/popups/PowerUpButtonController.h"

#include <stdexcept>
#include <string>

#include "app/config/DesignConfigs.h"
#include "app/services/Utils.h"
#include "economy/shop/PowerUpsManager.h"
#include "app/services/PreLevelData.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {

using app::PowerUpType;

namespace {

// Returns a reference to the stored property, so Start can subscribe to it. A type outside these
// three throws, which makes Start fail for a button set to one.
const rx::ReadOnlyReactiveProperty<int>& CountOf(storage::ResourcesData& resources, PowerUpType type) {
  switch (type) {
    case PowerUpType::BombBlaster: return resources.BombBlasterPowerUpCountRx;
    case PowerUpType::Rainbow: return resources.RainbowPowerUpCountRx;
    case PowerUpType::DoubleRocket: return resources.DoubleRocketPowerUpCountRx;
    default:
      throw std::out_of_range("[PowerUpButtonController]: no power-up of type " +
                              std::to_string(static_cast<int>(type)));
  }
}

// Maps by a fixed offset: a type of value 1 becomes the resource of value 3. Reordering or
// inserting values in either enum breaks the mapping without a compile error.
app::ResourceType ResourceOf(PowerUpType type) { return static_cast<app::ResourceType>(static_cast<int>(type) + 2); }

}  // namespace

void PowerUpButtonController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_preLevelData)(_designConfigs)(_powerUpsManager)(_buyItemPopupFactory);
}

std::string PowerUpButtonController::RemainingTimeText(long long remainingSeconds) {
  // Counts the minute in progress as a whole one: 0 to 59 seconds give 1, 60 gives 2 and 125 gives
  // 3. Negative time is treated as 0 and gives 1.
  const long long minutes = (remainingSeconds < 0 ? 0 : remainingSeconds / 60) + 1;
  return app::Utils::GetInfiniteAmountText(static_cast<int>(minutes));
}

void PowerUpButtonController::Start() {
  if (button != nullptr) button->onClick.Add([this] { OnClick(); });
  if (lockDescriptionButton != nullptr) lockDescriptionButton->onClick.Add([this] { OnLockDescriptionClick(); });
  // The callback holds this, so the subscription is kept in a member and dropped in OnDestroy.
  _countSubscription = CountOf(*_playerPrefsManager->ResourcesData, powerUpType).SubscribeToChanges([this](const int&) {
    Refresh();
  });
  if (lockDescriptionText != nullptr) lockDescriptionText->SetText(text::Format(lockedDescriptionFormat, UnlockLevel()));
  Refresh();
}

void PowerUpButtonController::OnDestroy() { _countSubscription = {}; }

int PowerUpButtonController::Count() const { return _powerUpsManager->GetNumberOfPowerUp(powerUpType); }
int PowerUpButtonController::UnlockLevel() const { return _designConfigs->powerUpTutorialLevelNumber; }
bool PowerUpButtonController::IsUnlocked() const {
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= UnlockLevel();
}
bool PowerUpButtonController::IsActive() const {
  // A rainbow granted by an ad counts as active even when the power-up itself isn't.
  return _preLevelData->IsPowerUpActive(powerUpType) ||
         (powerUpType == PowerUpType::Rainbow && _preLevelData->IsRainbowByAdActive);
}
bool PowerUpButtonController::IsInfinite() const {
  // Uses find, so a type without an entry reads as not infinite and the lookup adds nothing to the
  // map.
  const auto entry = _preLevelData->HasInfinitePowerUp.find(powerUpType);
  return entry != _preLevelData->HasInfinitePowerUp.end() && entry->second;
}

void PowerUpButtonController::Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Derives the whole look from four values, so it can be called again at any time. Infinite takes
// precedence over the rest: it hides the count, plus, frame and tick, and shows the ribbon once
// unlocked.
void PowerUpButtonController::Refresh() {
  const bool unlocked = IsUnlocked();
  const bool active = IsActive();
  const bool infinite = IsInfinite();
  const int count = Count();
  if (buttonImage != nullptr) buttonImage->sprite = active || infinite ? selectedSprite : defaultSprite;
  if (countText != nullptr) {
    countText->SetText(std::to_string(count));
    countText->gameObject().SetActive(!infinite && count > 0);
  }
  Show(plusIcon, !infinite && count < 1);
  Show(countFrame, unlocked && !active && !infinite);
  Show(tickIcon, unlocked && active && !infinite);
  Show(selectionEffects, unlocked && active);
  Show(lockMask, !unlocked);
  Show(infiniteRibbon, unlocked && infinite);
  Show(topCanvas, unlocked);
  if (backgroundImage != nullptr) backgroundImage->sprite = unlocked ? unlockModeBackground : lockModeBackground;
  for (anim::SkeletonAnimation* icon : icons) {
    if (icon == nullptr) continue;
    anim::TrackEntry* entry = icon->GetAnimationState().GetCurrent(0);
    // The loop is started on the first refresh, or when the track is empty; later refreshes keep
    // the current entry, so the icon doesn't jump back to its first frame.
    if (!_isIconAnimationSet || entry == nullptr) entry = icon->GetAnimationState().SetAnimation(0, IconAnimation, true);
    // A time scale of 0 freezes an inactive icon on its current frame, and 1 lets it go on from
    // there.
    if (entry != nullptr) entry->TimeScale = active ? 1.0f : 0.0f;
  }
  _isIconAnimationSet = true;
}

void PowerUpButtonController::Update() {
  if (!IsInfinite() || infiniteText == nullptr) return;
  // Going from 125 to 121 seconds stays in minute 2 and changes nothing; 119 falls in minute 1 and
  // rebuilds the text. A negative stored value forces a rebuild.
  const long long remaining = _powerUpsManager->GetRemainingTime(powerUpType).count();
  // The text changes once a minute at most; rebuild it only when the minute does.
  if (remaining / 60 == _shownRemainingSeconds / 60 && _shownRemainingSeconds >= 0) return;
  _shownRemainingSeconds = remaining;
  infiniteText->SetText(RemainingTimeText(remaining));
}

void PowerUpButtonController::OnClick() {
  // The ad's rainbow can't be switched off by a tap, nor can the type held in
  // LockFreeUseFreePowerUp.
  if (powerUpType == PowerUpType::Rainbow && _preLevelData->IsRainbowByAdActive) return;
  if (powerUpType == _preLevelData->LockFreeUseFreePowerUp) return;
  if (!IsUnlocked()) {
    OnLockDescriptionClick();
    return;
  }
  if (IsInfinite()) return;
  if (countText != nullptr) countText->SetText(std::to_string(Count()));
  if (Count() < 1) {
    // Needs the count check above: the callback runs OnClick again, which reaches the toggle only
    // once the count is at least 1.
    _buyItemPopupFactory->Create(ResourceOf(powerUpType), coreLevelContext, [this] {
      // Bought: the same tap again now finds one and switches it on.
      OnClick();
      Refresh();
    });
    return;
  }
  // Bound by reference, so the flip is written to the pre-level data and not to a copy.
  bool& selected = _preLevelData->IsPowerUpSelected[powerUpType];
  selected = !selected;
  Refresh();
}

void PowerUpButtonController::OnLockDescriptionClick() {
  if (lockDescriptionText != nullptr) lockDescriptionText->SetText(text::Format(lockedDescriptionFormat, UnlockLevel()));
  // A second tap closes the description again. The other buttons' descriptions are closed either
  // way; the list may contain this button, which is skipped so its own toggle stands.
  if (lockDescription != nullptr) lockDescription->SetActive(!lockDescription->ActiveSelf());
  for (PowerUpButtonController* other : otherButtons) {
    if (other != nullptr && other != this) other->HideLockDescription();
  }
}

void PowerUpButtonController::HideLockDescription() { Show(lockDescription, false); }
// Lasts only until the next Refresh, which shows the effects again if the power-up is unlocked and
// active.
void PowerUpButtonController::HideSelectionEffects() { Show(selectionEffects, false); }

}  // namespace tilvane::level
