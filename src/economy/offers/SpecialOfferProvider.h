// The provider of the special offers (see GeneralOfferProvider).
#pragma once
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {

class SpecialOfferProvider final : public GeneralOfferProvider {
 public:
  SpecialOfferProvider() : GeneralOfferProvider(app::OfferType::Special) {}
};

}  // namespace tilvane::economy
