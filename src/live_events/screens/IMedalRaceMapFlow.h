// What the medal race's screens ask of the map scene above them: its popup queue (the race's popups by the
// kind the manager names), the pre-level popup of the current medal-race level, the race's tutorial and the
// heads-up display's queue of shows. The map scene implements it and the map's installer binds it; without a
// binding (a test, a tool) the screens still open and close, and every request to the map is dropped.
// Main thread only.
#pragma once
#include <functional>

#include "app/config/JobSpec.h"
#include "live_events/medal_race/MedalRaceManager.h"

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::live_events {

class IMedalRaceMapFlow {
 public:
  virtual ~IMedalRaceMapFlow() = default;
  // The main or activation popup through the map's queue (None shows nothing).
  virtual void ShowPopup(MedalRacePopupKind kind) = 0;
  virtual void ShowPreActivationPopup() = 0;
  // The pre-level popup of the current medal-race level's difficulty, in context MedalRace.
  virtual void OpenPreLevel() = 0;
  // The race's main-popup tutorial: due, and started with the play button's action and rectangle.
  virtual bool HasTutorial() = 0;
  virtual void StartTutorial(std::function<void()> playAction, gui::RectTransform* playButton) = 0;
  // A show of the heads-up display held until the map is idle; `job` runs then and holds the display for
  // the duration its job settings give.
  virtual void RegisterConsecutiveJob(std::function<void()> job, app::JobSpec settings) = 0;
  // The map's "the race's hint was shown in this visit" flag.
  virtual bool IsHintShown() const = 0;
  virtual void SetHintShown() = 0;
};

}  // namespace tilvane::live_events
