// The squid game's in-house events; activity_step is the player's ranking when there is one.
#pragma once
#include "storage/SquidGameMissionState.h"
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaSquidGameEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const { return GetEventParameters(); }
  EventParameters GetOnFinish() const;
  EventParameters GetOnSquidGameFinishMissions(const storage::SquidGameMissionState& missionState) const;
  EventParameters GetOnReward(int missionId) const;
};

}  // namespace tilvane::analytics
