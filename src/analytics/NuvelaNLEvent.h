// The neighbourhood league's in-house events, timed by the NL event's own timing.
#pragma once
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaNLEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnNLStart() const { return GetEventParameters(); }
  EventParameters GetOnNLFinish(int ranking) const;
  EventParameters GetOnNLReward() const;
  EventParameters GetOnNLChangeLevel(int numberOfUsage) const;
};

}  // namespace tilvane::analytics
