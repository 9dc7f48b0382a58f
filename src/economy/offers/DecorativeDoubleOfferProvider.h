// The provider of the decorative double offers (see GeneralOfferProvider).
#pragma once
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {

class DecorativeDoubleOfferProvider final : public GeneralOfferProvider {
 public:
  DecorativeDoubleOfferProvider() : GeneralOfferProvider(app::OfferType::DecorativeDoubleOffer) {}
};

}  // namespace tilvane::economy
