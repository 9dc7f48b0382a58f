// The news tab's friends and their locked-button tutorial.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/PostConfig.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Pairs each friend of the news tab with a locked image and a post, and keeps one tutorial text
// and its position for the whole list; the JSON records fill these types field by field, with
// nested types read through records of their own.
struct FriendConfig {
  std::string lockedImage;
  PostConfig postConfig;
};

TILVANE_JSON_RECORD(FriendConfig) {
  f("lockedImage", r.lockedImage);
  f("postConfig", r.postConfig);
}

struct FriendsTutorialConfig {
  LocalizationEntry lockedButtonTutorialText;
  engine::Vector2 lockedButtonTutorialTextPosition;
};

TILVANE_JSON_RECORD(FriendsTutorialConfig) {
  f("lockedButtonTutorialText", r.lockedButtonTutorialText);
  f("lockedButtonTutorialTextPosition", r.lockedButtonTutorialTextPosition);
}

struct NewsTabFriendsConfig {
  std::vector<FriendConfig> friends;
  FriendsTutorialConfig tutorial;
};

TILVANE_JSON_RECORD(NewsTabFriendsConfig) {
  f("friends", r.friends);
  f("tutorial", r.tutorial);
}

}  // namespace tilvane::app
