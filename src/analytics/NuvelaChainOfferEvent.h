// The chain offer's in-house events.
#pragma once
#include <string>
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaChainOfferEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters() const;
  // Start and finish both return the bare base parameters, so nothing in the payload tells them
  // apart; that has to come from the event they are sent under.
  EventParameters GetOnStart() const { return GetEventParameters(); }
  EventParameters GetOnFinish() const { return GetEventParameters(); }
  EventParameters GetOnPurchase(const std::string& sku, int bundleIndex) const;
  EventParameters GetOnMapItemClaimed(const std::string& itemName) const;
};

}  // namespace tilvane::analytics
