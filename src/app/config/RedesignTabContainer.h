// The redesign tab's album: the pictures a player can collect, each with the card it shows. Cards are owned by
// id (the fashion game's unlock table names which task gives which card).
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class RedesignCardType { None = 0, Fashion = 1, Unlocked = 2 };

struct RedesignCardData {
  RedesignCardType type = RedesignCardType::None;
  std::string eventDoneText;
  LocalizationEntry eventDoneLocalizedText;
  std::string bigImage;
  std::string cardSizeImage;
  std::string onCardBodyText;
  LocalizationEntry onCardBodyLocalizedText;
};

TILVANE_JSON_RECORD(RedesignCardData) {
  f("type", r.type);
  f("eventDoneText", r.eventDoneText);
  f("eventDoneLocalizedText", r.eventDoneLocalizedText);
  f("bigImage", r.bigImage);
  f("cardSizeImage", r.cardSizeImage);
  f("onCardBodyText", r.onCardBodyText);
  f("onCardBodyLocalizedText", r.onCardBodyLocalizedText);
}

struct EventPicture {
  RedesignCardData redesignCardData;
  int id = 0;
};

TILVANE_JSON_RECORD(EventPicture) {
  f("redesignCardData", r.redesignCardData);
  f("id", r.id);
}

struct RedesignTabContainer {
  std::vector<EventPicture> eventPictures;

  // The card of the first picture with that id; throws std::out_of_range for an id no picture has.
  const RedesignCardData& GetCardDataWithId(int id) const {
    for (const EventPicture& picture : eventPictures)
      if (picture.id == id) return picture.redesignCardData;
    throw std::out_of_range("no redesign picture has the id " + std::to_string(id));
  }
};

TILVANE_JSON_RECORD(RedesignTabContainer) {
  f("eventPictures", r.eventPictures);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::RedesignCardType, 0, 2)
