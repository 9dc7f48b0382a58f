// What the races' screens ask of the map scene above them: the popup queue's race handlers, the map's state
// machine (Play goes to the next level's pre-level state) and the races' tutorials. The map scene implements
// it and the map's installer binds it; without a binding the screens still open and close, and every request
// to the map is dropped. Main thread only.
#pragma once
#include <functional>

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::live_events {

enum class RaceKind { Knight, Space };
enum class RaceMapPopup { Activation, Main, Info };

class IRaceMapFlow {
 public:
  virtual ~IRaceMapFlow() = default;
  // Closes the current popup and shows this one first.
  virtual void ShowPopup(RaceKind race, RaceMapPopup popup) = 0;
  // Shows this one after the current popup.
  virtual void QueuePopupNext(RaceKind race, RaceMapPopup popup) = 0;
  // The map's pre-level state of the next main level.
  virtual void GoToLevel() = 0;
  virtual bool HasTutorial(RaceKind race) = 0;
  virtual void StartTutorial(RaceKind race, gui::RectTransform& popup, gui::RectTransform& infoButton,
                             std::function<void()> infoAction) = 0;
};

}  // namespace tilvane::live_events
