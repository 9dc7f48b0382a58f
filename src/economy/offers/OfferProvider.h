// The contract under which the five personal-offer providers are bound (starter, special, double, extra move,
// decorative double, in that order); the offer manager receives them as a list in binding order.
#pragma once
#include "app/config/OfferType.h"

namespace tilvane::economy {

class OfferProvider {
 public:
  virtual ~OfferProvider() = default;
  virtual app::OfferType GetOfferType() const = 0;
  // Opens the popup of the type's active offer; false when nothing could show it.
  virtual bool Show() = 0;
};

}  // namespace tilvane::economy
