// Application-wide object of the offers.
// Its behaviour arrives with its feature.
#pragma once
#include "economy/offers/OfferProvider.h"

namespace tilvane::economy {

class ExtraMoveOfferProvider : public OfferProvider {
};

}  // namespace tilvane::economy
