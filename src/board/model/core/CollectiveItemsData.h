// How many coloured pieces of each colour and explosives of each kind the level has destroyed or fired;
// live events read it when the level is won.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"

namespace tilvane::board {

class CollectiveItemsData final : public IData {
 public:
  CollectiveItemsData();

  // Starts with the six colours at 0.
  std::map<BeadColor, std::int32_t> NumberOfCollectedBeads;
  // Starts empty.
  std::map<ExplosionType, std::int32_t> NumberOfCollectedExplosives;

  // Only colours present in the map are counted.
  void AddCollectedBead(BeadColor beadColor, std::int32_t amount);
  // Counts every pair of GetExplodedExplosives, adding missing kinds.
  void AddCollectedExplosive(ExplosionType explosionType, std::int32_t amount);
  // The kind itself first, then the kinds it stands for: a rocket also counts as Rocket, a combination as
  // its parts (the rocket-and-bomb combination takes five rockets off).
  static std::vector<std::pair<ExplosionType, std::int32_t>> GetExplodedExplosives(ExplosionType explosionType,
                                                                                   std::int32_t amount);

  // Empties both maps completely.
  void Clear() override {
    NumberOfCollectedBeads.clear();
    NumberOfCollectedExplosives.clear();
  }
};

}  // namespace tilvane::board
