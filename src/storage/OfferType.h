// The kinds of personal offer. The numbers are stored in saved data and in the offer configuration.
#pragma once

namespace tilvane::economy {

enum class OfferType : int { None = 0, Starter = 1, Special = 2, Double = 3, ExtraMove = 4, DecorativeDoubleOffer = 5 };

}  // namespace tilvane::economy
