// The cat event's in-house events.
#pragma once
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

// Built with the constructors of NuvelaLiveEventFamily. The methods are const and return their
// parameters by value, so the caller owns what it gets.
class NuvelaCatEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const;
  EventParameters GetOnFinish() const;
  EventParameters GetOnComplete() const;
  EventParameters GetOnReward(int rewardIndex) const;
};

}  // namespace tilvane::analytics
