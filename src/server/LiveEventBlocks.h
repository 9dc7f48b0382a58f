// The live events' schedule blocks as the live general configuration carries them. Every block has the
// event's schedule; some events add settings of their own. The event's data object keeps the schedule.
#pragma once
#include <string>
#include <vector>

#include "storage/LiveEventServerData.h"
#include "storage/SeasonPassDataModel.h"

namespace tilvane::server {

using live_events::LiveEventServerData;

// The season pass and the reward pass: the schedule, the cohorts' step lists and the closing discount.
struct SeasonPassServerBlock : LiveEventServerData {
  std::vector<storage::SeasonPassProgressionConfig> cohortIndices;
  int discountHourFromEndToShow = 0;
  int discountHourDuration = 0;
  int discountMinStepToShow = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("cohortIndices", self.cohortIndices);
    field("discountHourFromEndToShow", self.discountHourFromEndToShow);
    field("discountHourDuration", self.discountHourDuration);
    field("discountMinStepToShow", self.discountMinStepToShow);
  }
};

// The chain offer: the schedule and the offer group it runs.
struct ChainOfferServerBlock : LiveEventServerData {
  int groupId = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("groupId", self.groupId);
  }
};

// The teams tournament: the schedule and the number of teams in a tournament.
struct TeamsTournamentServerBlock : LiveEventServerData {
  int size = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("size", self.size);
  }
};

}  // namespace tilvane::server
