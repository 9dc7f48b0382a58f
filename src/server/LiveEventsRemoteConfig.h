// The remote schedules of three live events, each by cohort, with the number of forced deactivations the
// event allows. The events read this record again when the hybrid configuration announces its updates.
#pragma once
#include <string>
#include <vector>

#include "storage/LavaQuestLiveEventServerData.h"
#include "storage/NLLiveEventServerData.h"
#include "storage/SuperBallLiveEventServerData.h"
#include "platform/json/JsonRecord.h"
#include "server/ConfigAsset.h"

namespace tilvane::server {

template <class EventT>
struct LiveEventsOfCohort {
  std::string cohort;
  bool useInDefaultCohort = false;
  std::vector<EventT> events;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
    field("events", self.events);
  }
};

// The runs of one cohort, as the remote configuration and the cheat panel name them.
template <class EventT>
using GeneralLiveEventRemoteDataSetByCohort = LiveEventsOfCohort<EventT>;

template <class EventT>
struct GeneralLiveEventsRemoteData {
  int forceDeactivateMaxNumber = 0;
  std::vector<LiveEventsOfCohort<EventT>> cohorts;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("forceDeactivateMaxNumber", self.forceDeactivateMaxNumber);
    field("cohorts", self.cohorts);
  }
};

struct LiveEventsRemoteConfig : BaseConfig {
  GeneralLiveEventsRemoteData<live_events::NLLiveEventServerData> nL;
  GeneralLiveEventsRemoteData<live_events::SuperBallLiveEventServerData> superball;
  GeneralLiveEventsRemoteData<live_events::LavaQuestLiveEventServerData> lavaQuest;
};
TILVANE_JSON_RECORD(LiveEventsRemoteConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("nL", r.nL);
  f("superball", r.superball);
  f("lavaQuest", r.lavaQuest);
}

}  // namespace tilvane::server
