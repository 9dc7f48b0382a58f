/*
 * Runs the pre-level popup from creation to close. Inject supplies the context and the close
 * action, Awake arranges the layout for that context, and the content view then asks for the level
 * and its number and forwards the Play tap. OnPlayButtonClick either returns with the popup still
 * open or sets _isPlay, requests a state change and closes. OnCloseComplete reads that flag to
 * tell a played level from a dismissed popup.
 */
#include "level_scene/popups/PreLevelPopupController.h"

#include <stdexcept>

#include "app/config/MedalRaceConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IGameStateManager.h"
#include "app/services/PreLevelData.h"
#include "board/model/core/CoreSceneState.h"
#include "economy/screens/LuckyBetBadgeController.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "level_scene/CoreSceneStateManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/RopeController.h"
#include "level_scene/HintUsePowerUpManager.h"
#include "level_scene/popups/PowerUpButtonController.h"
#include "level_scene/popups/PreLevelLostHeartController.h"
#include "level_scene/selection/LevelModelManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/MedalRaceData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

using app::CoreLevelContext;

namespace {

// Being noreturn, it lets the default branch of a switch end without a value.
[[noreturn]] void ThrowContext(CoreLevelContext context) {
  throw std::out_of_range("[PreLevelPopupController]: no pre-level popup for level context " +
                          std::to_string(static_cast<int>(context)));
}

}  // namespace

// Context and close action are the creator's arguments, in the order the factory passes them. The
// scene state manager is optional and may stay null, so it is tested before use.
void PreLevelPopupController::Inject(di::Injector& in) {
  in.Arg(_coreLevelContext).Arg(_onClose)(_gameStateManager)(_coreMetaData)(_medalRaceConfig)(_resourceManager)(
        _lifeManager)(_playerPrefsManager)(_hintUsePowerUpManager)(_preLevelData)(_levelModelManager)(_knightRaceManager)(_spaceRaceManager)
      .Optional(_coreSceneStateManager);
}

void PreLevelPopupController::Awake() {
  if (rope != nullptr) rope->Initialize(_coreLevelContext);
  if (luckyBetBadge != nullptr) luckyBetBadge->Setup(_coreLevelContext);
  // The knight race's mini popup comes first; either race's takes the character's place. A layout without
  // the mini popups keeps its character.
  const bool knightRace = knightRaceMiniPopup != nullptr && _knightRaceManager->IsMiniPopupActive(_coreLevelContext);
  // Asked only when the knight race is not showing, so at most one of the two flags is true.
  const bool spaceRace =
      !knightRace && spaceRaceMiniPopup != nullptr && _spaceRaceManager->IsMiniPopupActive(_coreLevelContext);
  _isMiniPopupShown = knightRace || spaceRace;
  if (knightRaceMiniPopup != nullptr) knightRaceMiniPopup->SetActive(knightRace);
  if (spaceRaceMiniPopup != nullptr) spaceRaceMiniPopup->SetActive(spaceRace);
  if (characterContainer != nullptr) characterContainer->SetActive(!_isMiniPopupShown);
  for (PowerUpButtonController* button : powerUpButtons) {
    if (button != nullptr) button->coreLevelContext = _coreLevelContext;
  }
}

std::optional<board::LevelModelData> PreLevelPopupController::GetLevelModel() {
  return _levelModelManager->GetCurrentLevelData(_coreLevelContext);
}

std::string PreLevelPopupController::GetVisualLevelNumber() {
  switch (_coreLevelContext) {
    case CoreLevelContext::MedalRace:
      // Level 3 of 20 reads "3/20".
      return std::to_string(_playerPrefsManager->MedalRaceData->CurrentLevelNumber()) + "/" +
             std::to_string(_medalRaceConfig->medalRaceTotalLevels);
    // Counts the levels played instead of using the level's own number: after 4 played it shows 5,
    // whatever GetLevelNumber returns.
    case CoreLevelContext::NL: return std::to_string(_playerPrefsManager->NLData->LevelsPlayedByUserCount() + 1);
    case CoreLevelContext::Main: return std::to_string(_playerPrefsManager->CoreGameData->CurrentLevel());
    default: ThrowContext(_coreLevelContext);
  }
}

// There is no medal-race case here: unlike the visual number, this throws for that context.
int PreLevelPopupController::GetLevelNumber() const {
  switch (_coreLevelContext) {
    case CoreLevelContext::NL: return _playerPrefsManager->NLData->CurrentLevelNumber();
    case CoreLevelContext::Main: return _playerPrefsManager->CoreGameData->CurrentLevel();
    default: ThrowContext(_coreLevelContext);
  }
}

void PreLevelPopupController::OnPlayButtonClick() {
  // A second tap while the popup is closing must not pay or start the level again.
  if (_isPlay) return;
  if (_coreLevelContext == CoreLevelContext::MedalRace &&
      !_resourceManager->Buy(_coreMetaData->SelectedBoosterCoinPrice, economy::ShopOpenSource::MedalRacePreLevel)) {
    return;
  }
  const app::GameState state = _gameStateManager->CurrentState().Value();
  if (state != app::GameState::Map && state != app::GameState::CoreGame) return;
  // Set only past the early returns, so a refused purchase leaves Play usable, and before
  // ClosePopup, because OnCloseComplete depends on it.
  _isPlay = true;
  // The hint's power-up goes into this level: it is spent there and no longer owed back.
  const app::PowerUpType hinted = _preLevelData->LockFreeUseFreePowerUp;
  if (hinted != app::PowerUpType::None && _preLevelData->IsPowerUpSelected[hinted]) {
    _hintUsePowerUpManager->OnPowerUpPlayed(hinted);
  }
  // Lives count only for a retry: 0 lives without an infinite life gives false there, while on the
  // map the first test already decides.
  const bool canPlay = state == app::GameState::Map || _lifeManager->GetCurrentLives() > 0 ||
                       _lifeManager->HasInfiniteLife.Value();
  // The game state changes first: the popup's close then runs with the level already on its way.
  if (canPlay) {
    _gameStateManager->ChangeState(app::GameState::CoreGame, _coreLevelContext);
  } else if (_coreSceneStateManager != nullptr) {
    // Reached only from CoreGame, since Map makes canPlay true.
    _coreSceneStateManager->ChangeState(board::CoreSceneState::LivesPopup);
  }
  ClosePopup();
}

void PreLevelPopupController::ShowSadCharacterLoseHeart() {
  // _isMiniPopupShown is decided in Awake, so this has to come after it; otherwise the character
  // could appear beside a race's mini popup.
  if (lostHeart == nullptr || _isMiniPopupShown) return;
  lostHeart->Show(_coreLevelContext, _lifeManager->HasInfiniteLife.Value());
}

void PreLevelPopupController::OnClose() {
  for (PowerUpButtonController* button : powerUpButtons) {
    if (button != nullptr) button->HideSelectionEffects();
  }
}

void PreLevelPopupController::OnCloseComplete() {
  if (_isPlay) return;
  // Tested because calling an empty std::function throws.
  if (_onClose) _onClose();
  _hintUsePowerUpManager->CheckRetrieveUnUsedPowerUp();
}

}  // namespace tilvane::level
