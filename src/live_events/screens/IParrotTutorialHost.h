// What the rope asks of the scene that shows it about the parrot's tutorial: whether it is due, and starting
// it with the rope and the parrot's button (the tutorial waits for the rope's fall itself). The map scene binds
// one; without it the rope runs on its own. Main thread only.
#pragma once

namespace tilvane::gui {
class Button;
}

namespace tilvane::live_events {

class RopeController;

class IParrotTutorialHost {
 public:
  virtual ~IParrotTutorialHost() = default;
  virtual bool HasParrotEventTutorial() = 0;
  virtual void StartParrotEventTutorial(RopeController& rope, gui::Button& parrotButton) = 0;
};

}  // namespace tilvane::live_events
