// The map's locked and unlocked areas.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class MapAreaManager {
 public:
  virtual ~MapAreaManager() = default;
  // Run after every task: an area whose tasks are done unlocks.
  virtual void CheckForAreaUpdates() {}
  // Run by a task's script: the areas that task opens unlock. The map has no locked areas yet.
  virtual void UnlockAreas(int /*taskNumber*/) {}
};

}  // namespace tilvane::meta
