// What the popup module asks of the application's live-event popup list (LiveEventPopupsManager, above the
// framework): register an event's popup for its current state, or remove it.
#pragma once
#include <functional>
#include <string>

namespace tilvane::live_events {

class LiveEvent;

// One popup of an event: texts (the localized key when set, else the plain text), picture and the action
// of its main button.
struct LiveEventPopupData {
  std::string text;
  std::string localizedText;
  std::string buttonText;
  std::string localizedButtonText;
  std::string sprite;
  std::function<void()> buttonAction;
};

class ILiveEventPopups {
 public:
  virtual ~ILiveEventPopups() = default;
  // `priority` -1 when the event sets none.
  virtual void RegisterPopup(LiveEvent& liveEvent, LiveEventPopupData popup, int priority) = 0;
  virtual void RemovePopup(LiveEvent& liveEvent) = 0;
};

}  // namespace tilvane::live_events
