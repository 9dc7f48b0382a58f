// An entity a mechanic will act on after a delay.
#pragma once

namespace tilvane::board {

class Entity;

struct DelayedEntityAction {
  float Delay = 0.0f;
  board::Entity* Entity = nullptr;

  DelayedEntityAction(board::Entity* entity, float delay) : Delay(delay), Entity(entity) {}
};

}  // namespace tilvane::board
