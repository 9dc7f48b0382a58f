// Makes the parrot's entrance animation over the board. The level binds the view that shows it; this base only
// counts the entrances.
#pragma once

namespace tilvane::live_events {

class ParrotEntranceAnimationFactory {
 public:
  virtual ~ParrotEntranceAnimationFactory() = default;
  virtual void Create() { ++CreatedCount; }
  int CreatedCount = 0;
};

}  // namespace tilvane::live_events
