// The game's top-level state machine (map, level, fashion game, mini-game) as the scenes ask it: they move the
// game to another state and read the current and previous one. The application's states implement it
// (app/states GameStateManager) and the composition binds it.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "app/services/GameState.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::app {

class IGameStateManager {
 public:
  virtual ~IGameStateManager() = default;
  // Leaves the current state and enters `state`; the context matters only for CoreGame.
  virtual void ChangeState(GameState state, CoreLevelContext coreLevelContext = CoreLevelContext::None) = 0;
  virtual const rx::ReadOnlyReactiveProperty<GameState>& CurrentState() const = 0;
  virtual const rx::ReadOnlyReactiveProperty<GameState>& PreviousState() const = 0;
  // True until the map has been entered once since the start.
  virtual bool IsFirstEntranceInMeta() const = 0;
  virtual void SetIsFirstEntranceInMeta(bool value) = 0;
};

}  // namespace tilvane::app
