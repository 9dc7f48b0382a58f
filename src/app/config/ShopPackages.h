// The shop's authored packages. Only the extra-move offers are read so far.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "app/config/ExtraMoveOffer.h"

namespace tilvane::app {

class ShopPackages {
 public:
  // In purchase order; never empty (checked when the record is loaded).
  std::vector<ExtraMoveOffer> ExtraMoveOffers;

  // The offer of the turn-th purchase in a level (1-based); the last offer for any later purchase.
  const ExtraMoveOffer& GetExtraMove(std::int32_t turn) const {
    if (ExtraMoveOffers.empty()) throw std::logic_error("ShopPackages: ExtraMoveOffers is empty");
    const auto index = static_cast<std::size_t>(std::max(turn, 1) - 1);
    return ExtraMoveOffers[std::min(index, ExtraMoveOffers.size() - 1)];
  }
};

}  // namespace tilvane::app
