// The stored shape of the super ball: a win-count event.
#pragma once
#include "storage/GeneralLiveEventLocalData.h"
#include "storage/SuperBallLiveEventServerData.h"

namespace tilvane::storage {

// The defaults describe a player with nothing stored for the event: zero counts and the activation
// message unseen.
struct SuperBallDataModel {
  live_events::GeneralLiveEventLocalData<live_events::SuperBallLiveEventServerData> liveEventData;
  int currentWinCount = 0;
  int hudCollectiveItemCache = 0;
  int hudLastSeenCollectiveItem = 0;
  bool hasSeenActivationMessage = false;

  // Self is deduced, so the same list serves a const model and a mutable one. A new member must be
  // added here too, or visitors will not see it.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventData", self.liveEventData);
    field("currentWinCount", self.currentWinCount);
    field("hudCollectiveItemCache", self.hudCollectiveItemCache);
    field("hudLastSeenCollectiveItem", self.hudLastSeenCollectiveItem);
    field("hasSeenActivationMessage", self.hasSeenActivationMessage);
  }
};

}  // namespace tilvane::storage
