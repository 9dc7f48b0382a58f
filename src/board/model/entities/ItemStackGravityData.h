// The fall state of one item stack. The gravity systems own the motion arithmetic; this only stores it.
#pragma once
#include "board/model/data/Event.h"
#include "board/model/data/Side.h"
#include "board/model/data/SlotEnums.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

class ItemStackGravityData {
 public:
  bool HasReachedTarget = false;
  float Speed = 0.0f;
  engine::Vector2 RestingSpeed;
  engine::Vector2 ImpactEnergy;
  engine::Vector2 ImpactRate{1.0f, 1.0f};
  float ImpactDelay = 0.0f;
  Side GravityDirection = Side::Right;
  Event<board::GravityState> OnPhysicalStateChanged;

  board::GravityState GravityState() const { return _gravityState; }
  // Raises OnPhysicalStateChanged only when the state changes.
  void SetGravityState(board::GravityState state) {
    if (state == _gravityState) return;
    _gravityState = state;
    OnPhysicalStateChanged.Invoke(state);
  }

 private:
  board::GravityState _gravityState = board::GravityState::Resting;
};

}  // namespace tilvane::board
