// The inbox letters bound with the build, and where the remote letters live.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes letters shipped in the configuration, each with a level range, a task range, a reward
// and localized texts, and the settings that go with the list. The visitors pair each member with
// its JSON key, and the outer record reaches the letters through its localLetters list.
struct LocalLetterConfig {
  int id = 0;
  int minLevel = 0;
  // The upper bounds start at the largest int, so together with the zero minimums a letter that
  // sets no bounds spans all non-negative levels.
  int maxLevel = std::numeric_limits<int>::max();
  int minTaskNumber = 0;
  int maxTaskNumber = std::numeric_limits<int>::max();
  ShopItem reward;
  std::string linkUrl;
  std::string image;
  LocalizationEntry title;
  LocalizationEntry description;
  LocalizationEntry footer;
};

TILVANE_JSON_RECORD(LocalLetterConfig) {
  f("id", r.id);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("minTaskNumber", r.minTaskNumber);
  f("maxTaskNumber", r.maxTaskNumber);
  f("reward", r.reward);
  f("linkUrl", r.linkUrl);
  f("image", r.image);
  f("title", r.title);
  f("description", r.description);
  f("footer", r.footer);
}

struct LettersConfig {
  std::string defaultImage;
  std::vector<LocalLetterConfig> localLetters;
  std::string collection;
  std::string key;
  std::vector<std::string> indexedImages;
};

TILVANE_JSON_RECORD(LettersConfig) {
  f("defaultImage", r.defaultImage);
  f("localLetters", r.localLetters);
  f("collection", r.collection);
  f("key", r.key);
  f("indexedImages", r.indexedImages);
}

}  // namespace tilvane::app
