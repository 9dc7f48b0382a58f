// The map areas that unlock and complete with story tasks.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes map areas by the story task numbers that unlock and complete them, with a visitor that
// refuses negative numbers.
struct MapAreaConfig {
  LocalizationEntry name;
  int unlockTaskNumber = 0;
  int completionTaskNumber = 0;
  std::string image;
  std::string lockPrefab;
  int mapIndex = 0;
};

// Each number is checked alone: the order of unlockTaskNumber and completionTaskNumber is not
// compared, so the data itself must keep them in sequence.
TILVANE_JSON_RECORD(MapAreaConfig) {
  f("name", r.name);
  f("unlockTaskNumber", r.unlockTaskNumber, json::Check::NonNegative);
  f("completionTaskNumber", r.completionTaskNumber, json::Check::NonNegative);
  f("image", r.image);
  f("lockPrefab", r.lockPrefab);
  f("mapIndex", r.mapIndex, json::Check::NonNegative);
}

struct MapAreasConfig {
  std::vector<MapAreaConfig> areas;
};

TILVANE_JSON_RECORD(MapAreasConfig) {
  f("areas", r.areas);
}

}  // namespace tilvane::app
