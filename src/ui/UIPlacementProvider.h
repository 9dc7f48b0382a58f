// The contract under which the placement providers are bound (the offers' and the live events'); the
// placement manager receives them as a list in binding order. A provider names, for a place, the elements it
// wants there as (priority, element template path) pairs.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/config/OfferPlacementInfo.h"

namespace tilvane::ui {

class UIPlacementProvider {
 public:
  virtual ~UIPlacementProvider() = default;
  virtual std::vector<std::pair<int, std::string>> GetElements(app::UIPlacement place) = 0;
};

}  // namespace tilvane::ui
