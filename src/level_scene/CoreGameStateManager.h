// The level's state machine from board creation to win or lose. For now it only records its states; the
// state objects (creation, regions, gameplay, win, lose) arrive with the level scene.
#pragma once
#include <cstdint>
#include <stdexcept>

#include "level_scene/GameState.h"

namespace tilvane::level {

class CoreGameStateManager {
 public:
  virtual ~CoreGameStateManager() = default;

  // Does nothing when the state is already current (unless ignoreRepetitiousState); None is a programming
  // error and a value outside the states raises std::out_of_range.
  virtual void ChangeState(GameState state, bool ignoreRepetitiousState) {
    const auto value = static_cast<std::int32_t>(state);
    if (value < 0 || value > static_cast<std::int32_t>(GameState::Lose)) throw std::out_of_range("state");
    if (state == _currentState && !ignoreRepetitiousState) return;
    if (state == GameState::None) {
      throw std::logic_error("GameState Not Found And This Code Should Not Be Reached There :/ !");
    }
    _previousState = _currentState;
    _currentState = state;
  }

  GameState CurrentState() const { return _currentState; }
  GameState PreviousState() const { return _previousState; }

 private:
  GameState _currentState = GameState::None;
  GameState _previousState = GameState::None;
};

}  // namespace tilvane::level
