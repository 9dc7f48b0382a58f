// The view of one level goal in the level's heads-up display. For now it only remembers its tracker; the
// icon, the remaining count and the refresh on the tracker's events arrive with the heads-up display.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board {
class TargetTracker;
}

namespace tilvane::level {

class TargetItemController {
 public:
  class Factory : public di::PlaceholderFactory<TargetItemController*, board::TargetTracker*> {};

  void Inject(di::Injector& in) { in.Arg(_tracker); }

  board::TargetTracker* Tracker() const { return _tracker; }

 private:
  board::TargetTracker* _tracker = nullptr;
};

}  // namespace tilvane::level
