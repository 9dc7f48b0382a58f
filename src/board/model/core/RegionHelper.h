// Tells to which region of the level a cell belongs.
#pragma once
#include "platform/di/Injector.h"

namespace tilvane::board {

class LevelModel;
class Slot;
struct Region;

class RegionHelper {
 public:
  void Inject(di::Injector& in);

  // The first region, in the level's order, that lists the cell; none when no region does.
  const Region* GetSlotRegion(const Slot* slot) const;

 private:
  LevelModel* _levelModel = nullptr;
};

}  // namespace tilvane::board
