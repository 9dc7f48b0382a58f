// The pass event's configuration; the message catalogue names the level from which the pass opens.
#pragma once
#include <cstdint>

namespace tilvane::app {

struct RewardPassConfigs {
  std::int32_t seasonPassUnlockLevelNumber = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("seasonPassUnlockLevelNumber", self.seasonPassUnlockLevelNumber);
  }
};

}  // namespace tilvane::app
