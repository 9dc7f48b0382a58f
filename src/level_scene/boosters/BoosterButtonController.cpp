/*
 * Keeps one booster button in step with the player's stock and turns taps into arming, disarming,
 * buying or a lock hint. Awake subscribes to the stock of `boosterType`, and each change runs
 * through Refresh, which redraws the whole button from the count, the unlock level and the level's
 * difficulty. Taps go through OnClick, whose checks run in a fixed order. The armed booster is
 * shared session data, so the three buttons see the same one.
 */
#include "level_scene/boosters/BoosterButtonController.h"

#include <stdexcept>
#include <string>

#include "app/config/DesignConfigs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/GameState.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/BoosterActivationHandler.h"
#include "economy/shop/ResourceHelper.h"
#include "level_scene/CoreGameStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

using board::Booster;

namespace {

// Maps a booster to its stock, whose names differ: Glove is the hand booster and Sledgehammer the
// line blast. It returns the live property, so Awake can subscribe to it and Count can read it.
// Booster::None has no stock and throws.
const rx::ReadOnlyReactiveProperty<int>& StockOf(storage::ResourcesData& resources, Booster booster) {
  switch (booster) {
    case Booster::Glove: return resources.HandBoosterCountRx;
    case Booster::Sledgehammer: return resources.LineBlastBoosterCountRx;
    case Booster::Hammer: return resources.HammerBoosterCountRx;
    default: throw std::out_of_range("booster");
  }
}

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void BoosterButtonController::Inject(di::Injector& in) {
  in(_coreGameStateManager)(_playerPrefsManager)(_coreMetaData)(_designConfigs)(_levelModel)(_sessionDataContainer)(
      _boosterActivationHandler)(_buyItemPopupFactory)(_uiEventManager);
}

void BoosterButtonController::Awake() {
  _sessionBoosterData = &_sessionDataContainer->GetData<board::SessionBoosterData>();
  // Taken before the subscription below, because Refresh overwrites the sprite and needs this one
  // to restore the look of a Normal level.
  if (backgroundImage != nullptr) _defaultBackground = backgroundImage->sprite;
  if (button != nullptr) button->onClick.Add([this] { OnClick(); });
  if (lockDescriptionButton != nullptr) lockDescriptionButton->onClick.Add([this] { OnLockDescriptionClick(); });
  _countSubscription =
      StockOf(*_playerPrefsManager->ResourcesData, boosterType).Subscribe([this](const int& count) { Refresh(count); });
}

void BoosterButtonController::Start() {
  if (lockDescriptionText != nullptr) lockDescriptionText->SetText(text::Format(descriptionString, UnlockLevel()));
}

void BoosterButtonController::OnEnable() {
  // Paired with OnDisable, so a disabled button does not react to presses. An id of 0 stands for
  // no registration.
  _pointerDown = _uiEventManager->OnPointerDown.Add([this] { HideOtherDescriptions(); });
}

void BoosterButtonController::OnDisable() {
  if (_pointerDown != 0) _uiEventManager->OnPointerDown.Remove(_pointerDown);
  _pointerDown = 0;
}

// The callback captures `this`, so the subscription must not outlast the button.
void BoosterButtonController::OnDestroy() { _countSubscription = {}; }

int BoosterButtonController::Count() const {
  return StockOf(*_playerPrefsManager->ResourcesData, boosterType).Value();
}

int BoosterButtonController::UnlockLevel() const {
  switch (boosterType) {
    case Booster::Glove: return _designConfigs->HandBossterUnlockLevel;
    case Booster::Sledgehammer: return _designConfigs->SledgeHammerBossterUnlockLevel;
    case Booster::Hammer: return _designConfigs->HammerBossterUnlockLevel;
    default: throw std::out_of_range("booster");
  }
}

bool BoosterButtonController::IsUnlocked() const {
  // The unlock level itself counts: with an unlock level of 10, level 9 is locked and level 10 is
  // open.
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= UnlockLevel();
}

void BoosterButtonController::Refresh(int count) {
  const bool unlocked = IsUnlocked();
  if (backgroundImage != nullptr) {
    switch (_levelModel->difficulty) {
      case board::LevelDifficulty::Normal: backgroundImage->sprite = _defaultBackground; break;
      case board::LevelDifficulty::Hard: backgroundImage->sprite = hardLevelBackground; break;
      case board::LevelDifficulty::SuperHard: backgroundImage->sprite = superHardLevelBackground; break;
      default:
        throw std::out_of_range("[BoosterButtonController]: level difficulty " +
                                std::to_string(static_cast<int>(_levelModel->difficulty)));
    }
  }
  // Unlocked with 3 in stock shows the frame and "3"; unlocked with 0 shows the frame and the
  // plus; locked shows the lock mask alone, whatever the stock.
  if (countText != nullptr) {
    countText->SetText(std::to_string(count));
    countText->gameObject().SetActive(unlocked && count > 0);
  }
  Show(countFrame, unlocked);
  Show(plusButton, unlocked && count < 1);
  Show(lockMask, !unlocked);
}

void BoosterButtonController::OnClick() {
  if (!IsUnlocked()) {
    OnLockDescriptionClick();
    return;
  }
  // Comes before the game state check, so an armed booster can be put down even when the level is
  // not in Gameplay.
  if (_sessionBoosterData->ActiveBooster != Booster::None) {
    _boosterActivationHandler->DeActiveBooster();
    return;
  }
  if (_coreGameStateManager->CurrentState() != board::GameState::Gameplay) return;
  if (Count() > 0) {
    _boosterActivationHandler->ActiveBooster(boosterType);
    return;
  }
  // Bought: the same tap again now finds one and arms it.
  _buyItemPopupFactory->Create(economy::ResourceHelper::GetBoosterResourceType(static_cast<std::int32_t>(boosterType)),
                               _coreMetaData->CoreLevelContext, [this] { OnClick(); });
}

void BoosterButtonController::OnLockDescriptionClick() {
  if (lockDescriptionText != nullptr) lockDescriptionText->SetText(text::Format(descriptionString, UnlockLevel()));
  // Toggled first, then the others are closed. This button is not in its own `otherButtons`, so
  // the state just set survives.
  if (lockDescription != nullptr) lockDescription->SetActive(!lockDescription->ActiveSelf());
  HideOtherDescriptions();
}

void BoosterButtonController::HideLockDescription() { Show(lockDescription, false); }

void BoosterButtonController::HideOtherDescriptions() {
  for (BoosterButtonController* other : otherButtons) {
    // A button inactive in the hierarchy is skipped, and its description keeps its own active
    // flag.
    if (other != nullptr && other->gameObject().ActiveInHierarchy()) other->HideLockDescription();
  }
}

}  // namespace tilvane::level
