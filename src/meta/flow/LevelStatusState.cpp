/*
 * Decides which one popup meets the player when the state is entered. Initialize is a chain of
 * checks in a fixed order, and the first that applies opens its popup and returns. The
 * coming-soon, rainbow advert and lives popups go through the popup queue and are not held here;
 * the mini game, lucky bet and pre-level popups come from factories and are kept through Hold.
 * Closing a mini game or pre-level popup runs OnClosePopup, which leads the map back to Default,
 * while Dispose closes whatever is still held.
 */
#include "meta/flow/LevelStatusState.h"

#include "app/services/CoreMetaData.h"
#include "board/model/data/LevelDataContainer.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/LifeManager.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/selection/LevelModelManager.h"
#include "meta/flow/LevelsComingSoonPopupHandler.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RainbowAdPopupHandler.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

void LevelStatusState::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_metaGameStateManager)(_popupManager)(_levelModelManager)(_lifeManager)(
      _adNetworkManager)(_metaSceneData)(_coreMetaData)(_miniGameManager)(_luckyBetFactory)(
      _miniGamePreLevelFactory);
  in.WithId(level::PreLevelPopupFactory::NormalId, _normalPreLevelFactory)
      .WithId(level::PreLevelPopupFactory::HardId, _hardPreLevelFactory)
      .WithId(level::PreLevelPopupFactory::SuperHardId, _superHardPreLevelFactory);
}

void LevelStatusState::Initialize() {
  _monetizationData = _playerPrefsManager->MonetizationEventsData;
  if (!_levelModelManager->GetCurrentLevelData(app::CoreLevelContext::Main)) {
    _popupManager->ShowPopup<LevelsComingSoonPopupHandler>();
    return;
  }
  if (!_metaSceneData->IsRainbowAdPopupShown &&
      _adNetworkManager->HasAdCondition(storage::AdZone::FreeRainbow, std::nullopt, _coreMetaData->CoreLevelContext)) {
    // Set before the popup is asked for, so an entry that finds the flag still set skips the
    // advert and goes on to the lives check.
    _metaSceneData->IsRainbowAdPopupShown = true;
    _popupManager->ShowPopup<RainbowAdPopupHandler>();
    return;
  }
  // Zero lives block play only while infinite life is off; with it on, the chain goes on at a
  // count of 0.
  if (_lifeManager->GetCurrentLives() == 0 && !_lifeManager->HasInfiniteLife.Value()) {
    _popupManager->ShowPopup<LivesPopupHandler>();
    return;
  }
  if (_miniGameManager->HasMiniGameLevel()) {
    Hold(_miniGamePreLevelFactory->Create([this] { OnClosePopup(); }));
    return;
  }
  if (!ShouldOfferLuckyBet()) {
    MakePreLevelPrefab();
    return;
  }
  // Recorded before the popup is made, for the strict comparison in ShouldOfferLuckyBet: once
  // shown at level 12, the bet is not offered again at 12 but can be at 13.
  _monetizationData->SetLastLevelBetShown(_playerPrefsManager->CoreGameData->CurrentLevel());
  _metaSceneData->IsLuckyBetPopupShown = true;
  // This callback goes on to the pre-level popup instead of OnClosePopup, so the state is kept and
  // Hold replaces the handle with the new popup's.
  Hold(_luckyBetFactory->Create(false, [this] { MakePreLevelPrefab(); }));
}

bool LevelStatusState::ShouldOfferLuckyBet() const {
  return _monetizationData->LuckyBetLiveEventClientData().isActive && !_metaSceneData->IsLuckyBetPopupShown &&
         !_monetizationData->HasLuckyBet() && !_monetizationData->IsLuckyBetFree() &&
         _monetizationData->LastLevelBetShown() < _playerPrefsManager->CoreGameData->CurrentLevel();
}

void LevelStatusState::MakePreLevelPrefab() {
  const auto level = _levelModelManager->GetCurrentLevelData(app::CoreLevelContext::Main);
  // Initialize has already turned away a missing level, but this method is public, so a direct
  // call without level data falls back to the normal popup.
  const board::LevelDifficulty difficulty = level ? level->difficulty : board::LevelDifficulty::Normal;
  level::PreLevelPopupFactory* factory = difficulty == board::LevelDifficulty::SuperHard ? _superHardPreLevelFactory
                                  : difficulty == board::LevelDifficulty::Hard    ? _hardPreLevelFactory
                                                                                  : _normalPreLevelFactory;
  Hold(factory->Create(app::CoreLevelContext::Main, [this] { OnClosePopup(); }));
}

void LevelStatusState::Hold(ui::PopupController* popup) {
  _currentPopup = popup;
  // A popup that could not be made would leave the map waiting for a close that never comes.
  if (popup == nullptr) OnClosePopup();
}

void LevelStatusState::OnClosePopup() {
  _metaSceneData->IsLuckyBetPopupShown = false;
  // Forgotten first: the popup has closed itself and leaving must not close it again.
  _currentPopup.Reset();
  if (_metaGameStateManager->CurrentState() == MetaSceneState::LevelStatus) {
    _metaGameStateManager->ChangeState(MetaSceneState::Default);
  }
}

void LevelStatusState::Dispose() {
  // The handle is emptied before the close, so a callback that runs inside ClosePopup finds
  // nothing held. A popup whose object is already being destroyed is left alone.
  ui::PopupController* popup = _currentPopup.Get();
  _currentPopup.Reset();
  if (popup != nullptr && !popup->gameObject().IsDestroying()) popup->ClosePopup();
}

}  // namespace tilvane::meta
