// Moves the board on to the next region once its goals are met. Its frame work arrives with its feature; the
// level's creation and region intro already call its two entries.
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class RegionChangerSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  // Prepares the data of the region with this index.
  virtual void UpdateRegionData(std::int32_t) {}
  // The region intro has ended: play in the current region.
  virtual void OnRegionChanged() {}
};

}  // namespace tilvane::board
