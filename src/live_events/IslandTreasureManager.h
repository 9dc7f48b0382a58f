// Application-wide object of the live events; it starts with the application.
// Until the event arrives it only carries whether the current treasure opens after this win, which a save or
// a test turns on, and forgets it when the treasure has been opened.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class IslandTreasureManager : public di::IInitializable {
 public:
  void Initialize() override;

  // The current island treasure is to be opened after this win.
  bool ShouldUnlockCurrentTreasure = false;
  bool IsActiveAtMap = false;
  bool IsActiveAtLevel = false;

  // Clears the treasure state once it has been opened.
  void ResetTreasureData();

  bool IsIslandTreasureActiveAtMeta() const { return IsActiveAtMap; }
  bool IsIslandTreasureActiveAtCore() const { return IsActiveAtLevel; }
  // The treasure the player is on: the level it started at and the levels it takes.
  struct TreasureData {
    int StartLevelNumber = 0;
    int Steps = 0;
  };
  TreasureData CurrentTreasureData;
};

}  // namespace tilvane::live_events
