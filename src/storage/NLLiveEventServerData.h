// One run of the NL event: a general run with the tournament's size and title.
#pragma once
#include <string>

#include "storage/GeneralLiveEventRemoteData.h"
#include "storage/CustomLocalizedString.h"

namespace tilvane::live_events {

struct NLLiveEventServerData : GeneralLiveEventRemoteData {
  int size = 0;  // below 1: the leaderboard's configured maximum stays in force
  std::string title;
  storage::CustomLocalizedString localizedTitle;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    GeneralLiveEventRemoteData::Fields(self, field);
    field("size", self.size);
    field("title", self.title);
    field("localizedTitle", self.localizedTitle);
  }
};

}  // namespace tilvane::live_events
