// The base of the live-event buttons down the sides of the map's heads-up display. Each names the manager of
// its event; the HUD refreshes a button when it is built and whenever that manager announces a change of
// the event's activation.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::live_events {
class BaseLiveEventManager;
}

namespace tilvane::meta {

class EventButtonController : public engine::Component {
 public:
  // Shows or hides the button by its event.
  virtual void SetActiveState() = 0;
  // Null when the button's event has no manager in this build.
  virtual live_events::BaseLiveEventManager* GetLiveEventManager() = 0;
};

}  // namespace tilvane::meta
