// The provider of the starter offers (see GeneralOfferProvider).
#pragma once
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {

class StarterOfferProvider final : public GeneralOfferProvider {
 public:
  StarterOfferProvider() : GeneralOfferProvider(app::OfferType::Starter) {}
};

}  // namespace tilvane::economy
