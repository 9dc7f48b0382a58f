// What the HUD-button module asks of the application's list of event buttons (LiveEventHudButtonsManager,
// above the framework): add or update an event's button for its current state, or remove it.
#pragma once
#include <string>

namespace tilvane::live_events {

class LiveEvent;

// One state's button: its picture and, when 0 or more, its position among the HUD's buttons; `prefab` is
// the template the HUD makes the event's button from (the module's template path).
struct LiveEventHudButtonData {
  std::string sprite;
  int siblingIndex = -1;
  std::string prefab;
};

class ILiveEventHudButtons {
 public:
  virtual ~ILiveEventHudButtons() = default;
  virtual void AddOrUpdateButton(LiveEvent& liveEvent, const LiveEventHudButtonData& button) = 0;
  virtual void RemoveButton(LiveEvent& liveEvent) = 0;
};

}  // namespace tilvane::live_events
