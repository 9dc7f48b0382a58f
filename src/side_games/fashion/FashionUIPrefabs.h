// The fashion scene's own view templates, by resource path: its info popup, its task list popup and one
// card of that list. Read through the generic record loader; an empty path means the scene has no such view.
#pragma once
#include <string>

#include "platform/json/JsonRecord.h"

namespace tilvane::side_games {

struct FashionUIPrefabs {
  std::string fashionInfoPopup;
  std::string fashionTaskListEntity;
  std::string fashionTaskListPopup;
};

TILVANE_JSON_FIELDS(FashionUIPrefabs, fashionInfoPopup, fashionTaskListEntity, fashionTaskListPopup)

}  // namespace tilvane::side_games
