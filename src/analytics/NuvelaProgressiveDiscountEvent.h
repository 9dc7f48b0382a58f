// The progressive discount's in-house events.
#pragma once
#include <string>
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaProgressiveDiscountEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetEventParameters(int discountPercentage, int segmentNumber) const;
  // Three ints follow the SKU, so swapped arguments still compile; the order is index, percentage,
  // segment.
  EventParameters GetOnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) const;
  EventParameters GetOnStart(int discountPercentage, int segmentNumber) const;
  // Takes the percentage and segment again because the object stores neither; the caller must pass
  // the values that belong to the finishing discount.
  EventParameters GetOnFinish(int discountPercentage, int segmentNumber) const {
    return GetEventParameters(discountPercentage, segmentNumber);
  }
};

}  // namespace tilvane::analytics
