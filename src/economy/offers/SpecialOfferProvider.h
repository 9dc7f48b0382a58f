// The provider of the personal offer of type 2, shown between the starter and the double offer (see
// GeneralOfferProvider).
#pragma once
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {

class SpecialOfferProvider final : public GeneralOfferProvider {
 public:
  SpecialOfferProvider() : GeneralOfferProvider(app::OfferType::Special) {}
};

}  // namespace tilvane::economy
