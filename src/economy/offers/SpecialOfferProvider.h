// Application-wide object of the offers.
// Its behaviour arrives with its feature.
#pragma once
#include "economy/offers/OfferProvider.h"

namespace tilvane::economy {

class SpecialOfferProvider : public OfferProvider {
};

}  // namespace tilvane::economy
