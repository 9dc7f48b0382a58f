// One bot player of the lava quest.
#pragma once

namespace tilvane::live_events {

struct LavaQuestBotData {
  int avatarId = 0;
  bool hasGoldFrame = false;
  int lostLevel = 0;  // the level at which it dropped out
  bool hasLost = false;

  bool operator==(const LavaQuestBotData&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("avatarId", self.avatarId);
    field("hasGoldFrame", self.hasGoldFrame);
    field("lostLevel", self.lostLevel);
    field("hasLost", self.hasLost);
  }
};

}  // namespace tilvane::live_events
