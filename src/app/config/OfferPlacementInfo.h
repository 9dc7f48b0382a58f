// Where cards of an active offer appear.
#pragma once
#include <string>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Places where offer cards and titles show.
enum class UIPlacement { None = 0, Shop = 1, LosePopup = 2, LivesPopup = 3 };

struct OfferPlacementInfo {
  UIPlacement placement = UIPlacement::None;
  std::string itemPrefab;  // the card template shown there
  int priority = 0;  // order among the cards of one placement
};

TILVANE_JSON_RECORD(OfferPlacementInfo) {
  f("placement", r.placement);
  f("itemPrefab", r.itemPrefab);
  f("priority", r.priority);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::UIPlacement, 0, 3)
