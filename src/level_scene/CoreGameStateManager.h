// The level's state machine from board creation to win or lose: Creation builds the board and its starting
// values, ShowRegions plays the region intro, WaitForStart holds while the goal popup is open, Gameplay hands
// the board to its systems, Win and Lose hand over to the popup state machine. It never decides the result
// itself: the board's level-ending system asks for Win or Lose.
//
// The container gives it one state object per state, bound as `app::IStateEntity` under the state's id.
// A manager that was never injected (a bare one the board's own tests drive) only records its states.
// The board's systems move it on through board::ICoreGameStateManager.
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>

#include "app/services/IStateEntity.h"
#include "board/model/core/GameState.h"
#include "board/systems/LevelSceneManagers.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::level {

class CoreGameStateManager : public di::IInitializable, public board::ICoreGameStateManager {
 public:
  using Interfaces = di::Interfaces<board::ICoreGameStateManager>;

  static constexpr const char* MissingStateMessage =
      "GameState Not Found And This Code Should Not Be Reached There :/ !";

  virtual ~CoreGameStateManager() = default;

  void Inject(di::Injector& in) {
    for (std::int32_t value = 1; value <= static_cast<std::int32_t>(board::GameState::Lose); ++value) {
      in.OptionalWithId(static_cast<board::GameState>(value), _states[static_cast<std::size_t>(value)]);
    }
    _attached = true;
  }

  // The whole level start runs inside the scene's initialisation.
  void Initialize() override { ChangeState(board::GameState::Creation); }

  // Ignored for the current state or once frozen, unless `ignoreRepetitiousState`. Leaves the old state,
  // records previous and current, then enters the new one; nothing follows the entry step, so an entry step
  // may change the state again. None, or a state without its object, is a programming error
  // (std::logic_error); a value outside the states raises std::out_of_range.
  void ChangeState(board::GameState state, bool ignoreRepetitiousState = false) override {
    if ((state == _currentState || _isGameFreeze) && !ignoreRepetitiousState) return;
    if (_stateEntity != nullptr) {
      app::IStateEntity* leaving = _stateEntity;
      _stateEntity = nullptr;
      leaving->Dispose();
    }
    _previousState = _currentState;
    _currentState = state;
    const auto value = static_cast<std::int32_t>(state);
    if (state == board::GameState::None) throw std::logic_error(MissingStateMessage);
    if (value < 0 || value > static_cast<std::int32_t>(board::GameState::Lose)) throw std::out_of_range("state");
    if (!_attached) return;
    app::IStateEntity* entering = _states[static_cast<std::size_t>(value)];
    if (entering == nullptr) throw std::logic_error(MissingStateMessage);
    _stateEntity = entering;
    entering->Initialize();
  }

  // Leaves `state` without entering another when it is the current one: the object is forgotten first, so a
  // change its exit step makes (WaitForStart's exit enters Gameplay) finds no state to leave. The recorded
  // states stay as they are. Any other state does nothing.
  void DisposeState(board::GameState state) {
    if (state != _currentState || _stateEntity == nullptr) return;
    app::IStateEntity* leaving = _stateEntity;
    _stateEntity = nullptr;
    leaving->Dispose();
  }

  // From now on only a change with the override flag moves the machine (the win popup is up).
  void FreezeGameplay() { _isGameFreeze = true; }
  bool IsGameFreeze() const { return _isGameFreeze; }

  board::GameState CurrentState() const override { return _currentState; }
  board::GameState PreviousState() const { return _previousState; }

 private:
  std::array<app::IStateEntity*, 7> _states{};
  app::IStateEntity* _stateEntity = nullptr;
  board::GameState _currentState = board::GameState::None;
  board::GameState _previousState = board::GameState::None;
  bool _isGameFreeze = false;
  bool _attached = false;
};

}  // namespace tilvane::level
