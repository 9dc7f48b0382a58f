// The level configuration the backend gives the player's cohort, as the device keeps it: starting moves
// for some levels that replace the moves the level asset names.
#pragma once
#include <cstdint>
#include <vector>

namespace tilvane::level {

struct LevelConfig {
  std::int32_t levelNumber = 0;
  std::int32_t moves = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("levelNumber", self.levelNumber);
    field("moves", self.moves);
  }
};

struct BackendCohortConfigData {
  std::vector<LevelConfig> levelConfigs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("levelConfigs", self.levelConfigs);
  }
};

}  // namespace tilvane::level
