// The provider of the double offers (see GeneralOfferProvider).
#pragma once
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {

class DoubleOfferProvider final : public GeneralOfferProvider {
 public:
  DoubleOfferProvider() : GeneralOfferProvider(app::OfferType::Double) {}
};

}  // namespace tilvane::economy
