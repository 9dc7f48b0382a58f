// The words the bad-word filter masks in team names, descriptions and chat, by edition.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct BadWordsData {
  std::vector<std::string> domesticBadWords;
  std::vector<std::string> foreignBadWords;

  const std::vector<std::string>& GetBadWords(bool isForeign) const { return isForeign ? foreignBadWords : domesticBadWords; }
};

TILVANE_JSON_RECORD(BadWordsData) {
  f("domesticBadWords", r.domesticBadWords);
  f("foreignBadWords", r.foreignBadWords);
}

}  // namespace tilvane::app
