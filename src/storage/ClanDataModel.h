// The stored shape of the help-teammate event, the last opening of the teams screen and the teams the
// player reported.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::storage {

struct ClanDataModel {
  live_events::LiveEventServerData helpTeammateServerData;
  live_events::LiveEventClientData helpTeammateClientData;
  std::int64_t lastClanOpenedDate = 0;
  bool isHelpTeammateTutorialShown = false;
  std::vector<std::string> reportedGroups;  // team ids

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("helpTeammateServerData", self.helpTeammateServerData);
    field("helpTeammateClientData", self.helpTeammateClientData);
    field("lastClanOpenedDate", self.lastClanOpenedDate);
    field("isHelpTeammateTutorialShown", self.isHelpTeammateTutorialShown);
    field("reportedGroups", self.reportedGroups);
  }
};

}  // namespace tilvane::storage
