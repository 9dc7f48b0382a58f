// What the instant showdown's map screens ask of the map scene: the popup through the map's queue, the rules
// as a popup over it, the level start, the event's tutorial, and the heads-up display's queue of shows that
// run together once the map is idle. The map scene implements it; without it the screens still show
// themselves and drop their requests. Main thread only.
#pragma once
#include <functional>

namespace tilvane::gui {
class Button;
}

namespace tilvane::live_events {

class IInstantShowDownMapFlow {
 public:
  virtual ~IInstantShowDownMapFlow() = default;
  virtual void ShowMainPopup() = 0;
  // `job` runs once the map is idle, beside the other such shows; it reports its end with JobDone.
  virtual void RegisterNonConsecutiveJob(std::function<void()> job) = 0;
  virtual void JobDone() = 0;
  // The rules over the open popup, which stays underneath.
  virtual void ShowInfoPopup() = 0;
  // Leaves the map for the level start.
  virtual void GoToLevel() = 0;
  virtual bool HasTutorial() = 0;
  // Points at `startButton`; `startMatch` is what the tutorial's tap does.
  virtual void StartTutorial(gui::Button* startButton, std::function<void()> startMatch) = 0;
};

}  // namespace tilvane::live_events
