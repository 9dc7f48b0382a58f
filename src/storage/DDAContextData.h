// Difficulty statistics of the level being played in one level context.
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/CoreLevelContext.h"

namespace tilvane::storage {

// Holds the difficulty counters and points history of one level context, with a visitor that names
// each field for storage.
struct DDAContextData {
  app::CoreLevelContext context = app::CoreLevelContext::None;
  // Starts at -1 where the other numbers start at 0, so a zero check does not detect the untouched
  // default.
  std::int64_t levelFirstLoseDate = -1;
  int levelSinkCoins = 0;
  float levelDuration = 0;
  int levelFirstSession = 0;
  int levelFirstDay = 0;
  int levelRevenue = 0;
  int loseCountInCurrentLevel = 0;
  std::vector<float> levelDDAPointsHistory;

  // Self may be const or not, so one list can serve writing and reading.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("context", self.context);
    field("levelFirstLoseDate", self.levelFirstLoseDate);
    field("levelSinkCoins", self.levelSinkCoins);
    field("levelDuration", self.levelDuration);
    field("levelFirstSession", self.levelFirstSession);
    field("levelFirstDay", self.levelFirstDay);
    field("levelRevenue", self.levelRevenue);
    field("loseCountInCurrentLevel", self.loseCountInCurrentLevel);
    field("levelDDAPointsHistory", self.levelDDAPointsHistory);
  }
};

}  // namespace tilvane::storage
