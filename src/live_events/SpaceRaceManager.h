// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class SpaceRaceManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, a level loss is only counted here.
  void OnLevelLose() { ++LevelLoseCalls; }
  int LevelLoseCalls = 0;
  // Until the event arrives, the contexts of won levels are only recorded here.
  void OnLevelWin(app::CoreLevelContext context) { LevelWins.push_back(context); }
  std::vector<app::CoreLevelContext> LevelWins;

  // What the map shows of the race; until the event arrives, what a test or tool sets. The main popup's flag
  // is cleared when it shows.
  bool CanShowActivationPopup() const { return ActivationPopupReady; }
  bool ActivationPopupReady = false;
  bool ShouldShowMainPopup = false;
  bool ForceShowMainPopup = false;

  // Whether the race runs now (its client data's isActive); until the event arrives, what a test or tool sets.
  bool IsEventActive() const { return IsActive; }
  bool IsActive = false;
  // The race counts the levels of the main context only.
  bool IsEventActiveInContext(app::CoreLevelContext context) const { return context == app::CoreLevelContext::Main; }
  // The pre-level popup of a level in `context` shows the race's mini popup in place of its character.
  bool IsMiniPopupActive(app::CoreLevelContext context) const { return IsEventActiveInContext(context) && IsEventActive(); }
};

}  // namespace tilvane::live_events
