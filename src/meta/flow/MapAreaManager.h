// The map's locked and unlocked areas.
// Its behaviour arrives with its feature.
#pragma once
#include <deque>
#include <optional>

#include "app/config/MapAreasConfig.h"

namespace tilvane::meta {

class MapAreaManager {
 public:
  virtual ~MapAreaManager() = default;
  // Run after every task: an area whose tasks are done unlocks.
  virtual void CheckForAreaUpdates() {}
  // Run by a task's script: the areas that task opens unlock. The map has no locked areas yet.
  virtual void UnlockAreas(int /*taskNumber*/) {}
  // Takes the area completed most recently and not yet celebrated, oldest first; none when there is none.
  std::optional<app::MapAreaConfig> PopRecentlyCompletedArea() {
    if (RecentlyCompletedAreas.empty()) return std::nullopt;
    app::MapAreaConfig area = RecentlyCompletedAreas.front();
    RecentlyCompletedAreas.pop_front();
    return area;
  }
  std::deque<app::MapAreaConfig> RecentlyCompletedAreas;
};

}  // namespace tilvane::meta
