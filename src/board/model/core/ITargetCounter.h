// The counter of one level goal in the heads-up display, as the board's rules and views see it. A gathered
// piece counts as remaining until its flight to the counter ends: whoever starts a flight raises the pending
// count and lowers it when the flight lands. The level scene's counter implements it (ITargetCounter);
// a board played without a display makes none, and a tracker then has no counter.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

class TargetTracker;

class ITargetCounter {
 public:
  // Makes the counter of a tracker.
  class Factory : public di::PlaceholderFactory<ITargetCounter*, TargetTracker*> {};

  virtual ~ITargetCounter() = default;
  virtual void IncreasePendingGatherings() = 0;
  // Never below 0.
  virtual void DecreasePendingGatherings() = 0;
  virtual void PlayGatheringEffect() = 0;
  // Where flights to the goal aim, in world units.
  virtual engine::Vector3 TargetWorldPosition() const = 0;
};

}  // namespace tilvane::board
