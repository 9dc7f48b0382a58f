// The missions event's in-house events.
#pragma once
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaMissionsEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const;
  // Adds nothing of its own to the base parameters, unlike start, complete and reward, which are
  // declared separately; changing GetEventParameters changes the finish event too.
  EventParameters GetOnFinish() const { return GetEventParameters(); }
  EventParameters GetOnComplete() const;
  EventParameters GetOnReward(int rewardIndex) const;
};

}  // namespace tilvane::analytics
