// Where the NL event finds its levels: the main levels' index entries up to the build's last level, each with
// its version for the player's cohort, in the index's stored order. Bound in the composition over the level
// scene's level index; without a binding there are no levels.
#pragma once
#include <vector>

#include "board/model/data/LevelDataContainer.h"

namespace tilvane::live_events {

struct NLLevelCandidate {
  int levelNumber = 0;
  board::LevelModelData model;
};

class INLLevelSource {
 public:
  virtual ~INLLevelSource() = default;
  virtual std::vector<NLLevelCandidate> GetLevels(int lastLevelLimit) = 0;
};

}  // namespace tilvane::live_events
