// The kinds of personal offers.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class OfferType { None = 0, Starter = 1, Special = 2, Double = 3, ExtraMove = 4, DecorativeDoubleOffer = 5 };

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::OfferType, 0, 5)
