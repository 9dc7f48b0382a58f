// The view of one level goal in the level's heads-up display. It remembers its tracker, counts the pieces still
// flying towards it (the amount it shows is the goal's remaining amount plus that count) and tells where flights to
// the goal aim. The icon and the shown text arrive with the heads-up display.
#pragma once
#include <cstdint>

#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class TargetTracker;
}

namespace tilvane::level {

class TargetItemController {
 public:
  class Factory : public di::PlaceholderFactory<TargetItemController*, board::TargetTracker*> {};

  void Inject(di::Injector& in) { in.Arg(_tracker); }

  board::TargetTracker* Tracker() const { return _tracker; }

  void IncreasePendingGatherings() { ++_pendingGatherings; }
  // Never below 0: an arrival without a departure is a presentation fault, not a negative count.
  void DecreasePendingGatherings() {
    if (_pendingGatherings > 0) --_pendingGatherings;
  }
  std::int32_t PendingGatherings() const { return _pendingGatherings; }
  // The amount the display shows for a goal that still lacks `remaining`.
  std::int32_t ShownAmount(std::int32_t remaining) const { return remaining + _pendingGatherings; }
  // The gathering effect of this build shows nothing.
  void PlayGatheringEffect() {}

  // Where flights to the goal aim, in world units.
  engine::Vector3 WorldPosition;

 private:
  board::TargetTracker* _tracker = nullptr;
  std::int32_t _pendingGatherings = 0;
};

}  // namespace tilvane::level
