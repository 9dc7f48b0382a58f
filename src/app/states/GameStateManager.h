// Owns the game's top-level state (map, level, fashion game, mini-game), switches between states, announces
// every switch, and restarts the application when asked.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "app/services/SharedEvent.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/rx/ReactiveProperty.h"
#include "server/IGameReloader.h"

namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::app {

class CoreMetaData;
class IStateEntity;
class MapState;
class CoreGameState;
class FashionGameState;
class MiniGameState;

class GameStateManager : public di::IInitializable, public IGameStateManager, public server::IGameReloader {
 public:
  using Interfaces = di::Interfaces<IGameStateManager, server::IGameReloader>;

  static constexpr int TargetFrameRate = 300;

  void Inject(di::Injector& in);

  // Enters the map without loading it (the start-up screen already did) and sets the frame rate.
  void Initialize() override;

  // Leaves the current state and enters `state`; the context matters only for CoreGame. A state outside
  // the four raises std::out_of_range after the old state was left and the change announced.
  void ChangeState(GameState state, CoreLevelContext coreLevelContext = CoreLevelContext::None) override;

  // Fire and forget: restarts the application after `delayMilliseconds`, with the loading overlay up
  // meanwhile when `showLoading`. Below 1 ms it restarts at once, without the overlay.
  void ReloadGame(bool showLoading, int delayMilliseconds) override;
  // Restarts the process at once (re-executes the game with the same arguments).
  static void RestartAndroid();

  const rx::ReadOnlyReactiveProperty<GameState>& CurrentState() const override { return _currentState; }
  const rx::ReadOnlyReactiveProperty<GameState>& PreviousState() const override { return _previousState; }
  bool IsFirstLoading() const { return _isFirstLoading; }
  void SetIsFirstLoading(bool value) { _isFirstLoading = value; }
  bool IsFirstEntranceInMeta() const override { return _isFirstEntranceInMeta; }
  void SetIsFirstEntranceInMeta(bool value) override { _isFirstEntranceInMeta = value; }

  SharedEvent<> OnStateChange;

 private:
  async::Task<> ReloadGameRoutine(bool showLoading, int delayMilliseconds);

  MapState* _mapState = nullptr;
  CoreGameState* _coreGameState = nullptr;
  FashionGameState* _fashionGameState = nullptr;
  MiniGameState* _miniGameState = nullptr;
  CoreMetaData* _coreMetaData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  rx::ReactiveProperty<GameState> _currentState{GameState::Map};
  rx::ReactiveProperty<GameState> _previousState{GameState::None};
  IStateEntity* _stateEntity = nullptr;
  bool _isFirstLoading = true;
  bool _isFirstEntranceInMeta = true;
};

}  // namespace tilvane::app
