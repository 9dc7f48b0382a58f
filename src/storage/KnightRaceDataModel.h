// The stored shape of a race against simulated rivals (the knight race and the space race share it):
// the player's progress and the rivals.
#pragma once
#include <vector>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/BotData.h"

namespace tilvane::storage {

// Holds a race against simulated rivals as one plain record: the contest status, the player's
// scores and flags, and the list of rivals. Fields hands each member with its stored name to a
// visitor, so a single list serves both reading and writing. The status numbers are written out,
// so reordering the names changes no value.
enum class ContestStatus { None = 0, OutOfContest = 1, InCompetition = 2, RewardMode = 3, LoseMode = 4 };

struct KnightRaceDataModel {
  live_events::LiveEventServerData liveEventServerData;
  live_events::LiveEventClientData liveEventClientData;
  bool isTutorialDone = false;
  ContestStatus contestStatus = ContestStatus::None;
  int userStartLevel = 0;
  int userScore = 0;
  bool hasUserLost = false;
  // Changing userScore leaves this value and userLastSeenScore as they were; the struct does not
  // link the three.
  int userCachedScore = 0;
  int userLastSeenScore = 0;
  bool hasUserReachedEnd = false;
  int userStaticRank = 0;
  std::vector<BotData> botData;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // The quoted name is separate from the member name, so renaming a member alone leaves its
    // stored key unchanged.
    field("liveEventServerData", self.liveEventServerData);
    field("liveEventClientData", self.liveEventClientData);
    field("isTutorialDone", self.isTutorialDone);
    field("contestStatus", self.contestStatus);
    field("userStartLevel", self.userStartLevel);
    field("userScore", self.userScore);
    field("hasUserLost", self.hasUserLost);
    field("userCachedScore", self.userCachedScore);
    field("userLastSeenScore", self.userLastSeenScore);
    field("hasUserReachedEnd", self.hasUserReachedEnd);
    field("userStaticRank", self.userStaticRank);
    field("botData", self.botData);
  }
};

}  // namespace tilvane::storage
