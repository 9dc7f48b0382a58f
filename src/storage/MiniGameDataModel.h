// The stored shape of the mini-game levels placed between main levels.
#pragma once

namespace tilvane::storage {

struct MiniGameDataModel {
  int lastDoneMiniGameCoreGameLevel = -1;
  int lastSkippedMiniGameCoreGameLevel = -1;
  int loseCountInLevel = 0;
  int retryCountInLevel = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastDoneMiniGameCoreGameLevel", self.lastDoneMiniGameCoreGameLevel);
    field("lastSkippedMiniGameCoreGameLevel", self.lastSkippedMiniGameCoreGameLevel);
    field("loseCountInLevel", self.loseCountInLevel);
    field("retryCountInLevel", self.retryCountInLevel);
  }
};

}  // namespace tilvane::storage
