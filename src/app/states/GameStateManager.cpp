/*
 * Runs the switch between states as one fixed sequence: dispose the old state, publish the new
 * value, raise OnStateChange, then initialize the new state. Listeners therefore run while no
 * state entity is active. The state objects are injected and reused, so Initialize and Dispose may
 * run many times on the same one.
 */
#include "app/states/GameStateManager.h"

#include "platform/di/Injector.h"

#include <stdexcept>
#include <string>

#include "app/services/CoreMetaData.h"
#include "app/states/CoreGameState.h"
#include "app/states/FashionGameState.h"
#include "app/states/MapState.h"
#include "app/states/MiniGameState.h"
#include "platform/async/Waits.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::app {

void GameStateManager::Inject(di::Injector& in) { in(_mapState)(_coreGameState)(_fashionGameState)(_miniGameState)(_coreMetaData)(_uiEventManager); }

void GameStateManager::Initialize() {
  // Must be set before ChangeState, because MapState::Initialize reads it there to skip the scene
  // load.
  _isFirstLoading = true;
  _isFirstEntranceInMeta = true;
  ChangeState(GameState::Map, CoreLevelContext::Main);
  core::Time::SetTargetFrameRate(TargetFrameRate);
}

void GameStateManager::ChangeState(GameState state, CoreLevelContext coreLevelContext) {
  // First, so that the state being left and every listener already see the new level's context.
  if (state == GameState::CoreGame) _coreMetaData->CoreLevelContext = coreLevelContext;

  // The pointer is cleared before Dispose, so a ChangeState made from inside Dispose cannot
  // dispose the same state twice.
  if (_stateEntity != nullptr) {
    IStateEntity* leaving = _stateEntity;
    _stateEntity = nullptr;
    leaving->Dispose();
  }

  // Copied before the current value is overwritten. As that starts as Map, the first switch
  // records Map, not None, as the previous state.
  _previousState.SetValue(_currentState.Value());
  _currentState.SetValue(state);
  OnStateChange.Invoke();

  IStateEntity* entering = nullptr;
  switch (state) {
    case GameState::Map: entering = _mapState; break;
    case GameState::CoreGame: entering = _coreGameState; break;
    case GameState::FashionGame: entering = _fashionGameState; break;
    case GameState::MiniGame: entering = _miniGameState; break;
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'state') Actual value was " +
                              ToString(state) + ".");
  }
  if (entering == nullptr) throw std::logic_error("GameState Not Found And This Code Should Not Be Reached There :/ !");
  // Stored before Initialize, so a switch made during it disposes this state.
  _stateEntity = entering;
  entering->Initialize();
}

void GameStateManager::ReloadGame(bool showLoading, int delayMilliseconds) {
  async::Forget(ReloadGameRoutine(showLoading, delayMilliseconds));
}

async::Task<> GameStateManager::ReloadGameRoutine(bool showLoading, int delayMilliseconds) {
  // A delay of 0 or less restarts here; 1500 waits 1.5 s below.
  if (delayMilliseconds < 1) {
    RestartAndroid();
    co_return;
  }
  if (showLoading && _uiEventManager) _uiEventManager->StartLoading();
  // Real time: a paused game (time scale 0) must still restart.
  co_await async::DelayRealtime(delayMilliseconds / 1000.0);
  if (showLoading && _uiEventManager) _uiEventManager->FinishLoading(false);
  RestartAndroid();
}

void GameStateManager::RestartAndroid() { device::Application::Restart(); }

}  // namespace tilvane::app
