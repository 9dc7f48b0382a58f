// The parrot event's in-house events; its type is the event's current step.
#pragma once
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaParrotEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const { return GetEventParameters(); }
  // "activity_step" is how often the iteration's step was reached (0 when never).
  EventParameters GetOnFinish(int currentIteration) const;
};

}  // namespace tilvane::analytics
