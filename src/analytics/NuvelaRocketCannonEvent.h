// The rocket cannon's in-house events; its type is twice the wins in a row, at most 6.
#pragma once
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaRocketCannonEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const { return GetEventParameters(); }
  EventParameters GetOnFinish() const;
  // The wins in a row, at most 3.
  int GetStep() const;
};

}  // namespace tilvane::analytics
