// The stored shape of the new mission event: its mission set, title and score.
#pragma once
#include <string>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::storage {

struct NewMissionDataModel {
  live_events::LiveEventServerData liveEventServerData;
  live_events::LiveEventClientData liveEventClientData;
  std::string title;
  std::string missionSetId;
  int score = 0;
  int lastSeenScore = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventServerData", self.liveEventServerData);
    field("liveEventClientData", self.liveEventClientData);
    field("title", self.title);
    field("missionSetId", self.missionSetId);
    field("score", self.score);
    field("lastSeenScore", self.lastSeenScore);
  }
};

}  // namespace tilvane::storage
