// The redesign tab's cards, each unlocked by a story or fashion task.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct RedesignCardConfig {
  int cardId = 0;
  std::string cardImage;
  LocalizationEntry cardTitle;
  int unlockTaskNumber = 0;
  bool isFashionCard = false;
};

TILVANE_JSON_RECORD(RedesignCardConfig) {
  f("cardId", r.cardId);
  f("cardImage", r.cardImage);
  f("cardTitle", r.cardTitle);
  f("unlockTaskNumber", r.unlockTaskNumber, json::Check::NonNegative);
  f("isFashionCard", r.isFashionCard);
}

struct RedesignTabContainer {
  std::vector<RedesignCardConfig> cards;
};

TILVANE_JSON_RECORD(RedesignTabContainer) {
  f("cards", r.cards);
}

}  // namespace tilvane::app
