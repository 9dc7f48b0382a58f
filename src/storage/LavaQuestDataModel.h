// The stored shape of the lava quest: an elimination quest among bot players.
#pragma once
#include <cstdint>
#include <vector>

#include "storage/GeneralLiveEventLocalData.h"
#include "storage/LavaQuestBotData.h"
#include "storage/LavaQuestLiveEventServerData.h"

namespace tilvane::storage {

// Describes the lava quest as one record that starts out of competition, with no bots and zero
// progress. The state, the hasLost flag and the cooldown start are independent fields: nothing
// here moves one when another changes. Fields passes each member by reference with its stored
// name, so a const model can be read and a non-const one filled through the same list.
enum class LavaQuestState {
  OutOfCompetition = 0,
  MatchMake = 1,
  InCompetition = 2,
  WinMode = 3,
  LoseMode = 4,
  CoolDown = 5
};

struct LavaQuestDataModel {
  live_events::GeneralLiveEventLocalData<live_events::LavaQuestLiveEventServerData> liveEventData;
  int level = 0;
  int lastSeenLevel = 0;
  int currentPlayersCount = 0;
  // Separate from currentPlayersCount, and neither count is derived from bots.size() here.
  int lastSeenPlayersCount = 0;
  LavaQuestState lavaQuestState = LavaQuestState::OutOfCompetition;
  std::vector<live_events::LavaQuestBotData> bots;
  bool hasLost = false;
  std::int64_t coolDownStartTime = 0;
  bool isTutorialDone = false;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventData", self.liveEventData);
    field("level", self.level);
    field("lastSeenLevel", self.lastSeenLevel);
    field("currentPlayersCount", self.currentPlayersCount);
    field("lastSeenPlayersCount", self.lastSeenPlayersCount);
    field("lavaQuestState", self.lavaQuestState);
    field("bots", self.bots);
    field("hasLost", self.hasLost);
    field("coolDownStartTime", self.coolDownStartTime);
    field("isTutorialDone", self.isTutorialDone);
  }
};

}  // namespace tilvane::storage
