// The fashion scene's state machine, as the fashion task manager drives it.
// Its behaviour arrives with its feature.
#pragma once
#include <cstdint>

namespace tilvane::side_games {

enum class FashionState : std::int32_t { Task = 1, TaskList = 2, Default = 3, ObjectVariation = 4, Shop = 6, Offer = 7 };

class FashionGameStateManager {
 public:
  virtual ~FashionGameStateManager() = default;
  virtual void ChangeState(FashionState state) { _state = state; }
  FashionState CurrentState() const { return _state; }

 private:
  FashionState _state = FashionState::Default;
};

}  // namespace tilvane::side_games
