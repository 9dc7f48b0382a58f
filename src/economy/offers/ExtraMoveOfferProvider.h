// The provider of the extra-move offers (shown when a level is lost) (see GeneralOfferProvider).
#pragma once
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {

class ExtraMoveOfferProvider final : public GeneralOfferProvider {
 public:
  ExtraMoveOfferProvider() : GeneralOfferProvider(app::OfferType::ExtraMove) {}
};

}  // namespace tilvane::economy
