// The new squid game's in-house events; its mission finishes also name the player's current league.
#pragma once
#include <vector>

#include "storage/SquidGameMissionState.h"
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaNewSquidGameEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const { return GetEventParameters(); }
  EventParameters GetOnFinish() const;
  EventParameters GetOnSquidGameFinishMissions(const storage::SquidGameMissionState& missionState) const;
  EventParameters GetOnReward(int missionId) const;
  // A new list: the static infinite missions, then every day's missions in order.
  std::vector<storage::SquidGameMissionState> GetAllMissionStates() const;
};

}  // namespace tilvane::analytics
