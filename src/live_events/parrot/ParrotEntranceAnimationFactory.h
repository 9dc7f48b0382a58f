// Makes the parrot's entrance animation over the board. Its presentation arrives with its feature; until then
// it only counts the entrances.
#pragma once

namespace tilvane::live_events {

class ParrotEntranceAnimationFactory {
 public:
  virtual ~ParrotEntranceAnimationFactory() = default;
  virtual void Create() { ++CreatedCount; }
  int CreatedCount = 0;
};

}  // namespace tilvane::live_events
