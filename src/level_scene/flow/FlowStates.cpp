// The level flow's states after Creation; each is a step or two.
#include <vector>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IsolateModeManager.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/RegionChangerSystem.h"
#include "board_view/RegionChangePresentationHandler.h"
#include "economy/shop/PiggyBankManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/flow/GameplayState.h"
#include "level_scene/flow/LoseState.h"
#include "level_scene/flow/ShowRegionsState.h"
#include "level_scene/flow/WaitForStartState.h"
#include "level_scene/flow/WinState.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void ShowRegionsState::Inject(di::Injector& in) {
  in(_regionChangePresentationHandler)(_regionChangerSystem)(_coreGameStateManager);
}

void ShowRegionsState::Initialize() {
  // The intro keeps a callback that captures this state, so the state must still exist when the
  // intro ends.
  _regionChangePresentationHandler->ShowRegionsIntro([this] { GoToNextState(); });
}

void ShowRegionsState::GoToNextState() {
  // The region system is told first, so its change is already under way when the next state
  // reports the level's start and opens the goal popup.
  _regionChangerSystem->OnRegionChanged();
  _coreGameStateManager->ChangeState(board::GameState::WaitForStart);
}

void WaitForStartState::Inject(di::Injector& in) {
  in(_analyticsEventEmitter)(_levelModel)(_coreMetaData)(_coreSceneStateManager)(_coreGameStateManager);
}

void WaitForStartState::Initialize() {
  // Reported before the scene state changes, so the start event is sent ahead of anything the goal
  // popup's opening sets off. Each entry into this state sends one.
  _analyticsEventEmitter->CoreGame().Start(*_levelModel, _coreMetaData->CoreLevelContext);
  _coreSceneStateManager->ChangeState(board::CoreSceneState::LevelTarget);
}

// Reached from DisposeState, which has already forgotten this state: the change enters Gameplay directly.
void WaitForStartState::GoToNextState() { _coreGameStateManager->ChangeState(board::GameState::Gameplay); }

void GameplayState::Inject(di::Injector& in) { in(_gameplayManager); }
// Setup runs on every entry and PauseGame on every exit, so a return to play after another state
// goes through Setup again.
void GameplayState::Initialize() { _gameplayManager->Setup(); }
void GameplayState::Dispose() { _gameplayManager->PauseGame(); }

void WinState::Inject(di::Injector& in) {
  in(_piggyBankManager)(_isolateModeManager)(_coreMetaData)(_coreSceneStateManager);
}

void WinState::Initialize() {
  // All three conditions must hold. With an active piggy bank, a main level outside isolate mode
  // gives PiggyBank, while a NL level gives WinPopup.
  const bool piggyBank = _piggyBankManager->IsActive() &&
                         _coreMetaData->CoreLevelContext == app::CoreLevelContext::Main &&
                         !_isolateModeManager->IsIOSIsolateModeActive();
  _coreSceneStateManager->ChangeState(piggyBank ? board::CoreSceneState::PiggyBank : board::CoreSceneState::WinPopup);
}

void LoseState::Inject(di::Injector& in) { in(_targetManager)(_coreLevelAnalyticsData)(_coreSceneStateManager); }

void LoseState::Initialize() {
  // The open goals are collected before the scene state changes, so the analytics already hold
  // them when the lose popup opens. Assigning replaces the earlier list, so a second loss doesn't
  // add to the goals of the first.
  const std::vector<board::TargetTracker*> remained = _targetManager->GetRemainedTargets();
  _coreLevelAnalyticsData->RemainedTargets.assign(remained.begin(), remained.end());
  _coreSceneStateManager->ChangeState(board::CoreSceneState::LosePopup);
}

}  // namespace tilvane::level
