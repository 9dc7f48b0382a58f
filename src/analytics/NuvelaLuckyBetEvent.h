// The lucky bet's in-house events.
#pragma once
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

// The inherited constructors include the one taking a helper; a default-constructed object starts
// with a null helper.
class NuvelaLuckyBetEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const;
  // Finish sends exactly the base parameters, so a key added to GetEventParameters also reaches
  // this event.
  EventParameters GetOnFinish() const { return GetEventParameters(); }
  EventParameters GetOnBetRewarded() const;
};

}  // namespace tilvane::analytics
