// What an offer's condition set is tested against: the player's level and balances, the history kept for
// the offer's type since its last reset and the history never reset (the offer data's None record), the
// current moment and the hours between the previous session's start and this one's.
#pragma once
#include <cstdint>
#include <functional>

#include "app/config/OfferType.h"
#include "app/config/ResourceType.h"
#include "storage/OfferDataModel.h"

namespace tilvane::economy {

struct OfferConditionInputs {
  app::OfferType offerType = app::OfferType::None;
  int currentLevel = 0;
  std::function<int(app::ResourceType)> resourceAmount;
  storage::OfferConditionData sinceReset;
  storage::OfferConditionData neverReset;
  // Whether the player has ever bought anything (a first purchase is on record).
  bool hasEverPurchased = false;
  std::int64_t nowUnixSeconds = 0;
  int hoursSinceLastSession = 0;
};

}  // namespace tilvane::economy
