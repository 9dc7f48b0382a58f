// The saved local state of one second-generation live event, over the event's own run record. A new
// record is all zeros with no modules' data.
#pragma once
#include <cstdint>
#include <string>

#include "storage/EventState.h"
#include "storage/SerializableDictionary.h"

namespace tilvane::live_events {

template <class TRemoteData>
struct GeneralLiveEventLocalData {
  TRemoteData lastActiveRemoteData;        // the run in progress (a default run when there is none)
  int lastEventNumber = 0;
  int lastEventIteration = 0;
  std::int64_t activationStartTime = 0;    // binary dates
  std::int64_t postActiveStartTime = 0;
  EventState eventState = EventState::None;
  double lastLocalToServerTimeOffset = 0;  // seconds
  storage::SerializableDictionary<std::string, std::string> modulesData;  // by module id

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastActiveRemoteData", self.lastActiveRemoteData);
    field("lastEventNumber", self.lastEventNumber);
    field("lastEventIteration", self.lastEventIteration);
    field("activationStartTime", self.activationStartTime);
    field("postActiveStartTime", self.postActiveStartTime);
    field("eventState", self.eventState);
    field("lastLocalToServerTimeOffset", self.lastLocalToServerTimeOffset);
    field("modulesData", self.modulesData);
  }
};

}  // namespace tilvane::live_events
