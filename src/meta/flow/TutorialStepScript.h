// A tutorial as a short table of steps: each step shows what it shows (text, hole, arrow, lifted objects) and
// arms exactly one way forward (a tap anywhere, a click on a real button, an event, a delay or a count of
// frames); when that fires, the next step runs, and after the last the script's end. A way forward that fires
// late (after a Stop, a newer Run or the script's end) does nothing, so a routine that outlives the tutorial is
// harmless. Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::meta::flow::tutorials {

class TutorialCanvasController;

class TutorialStepScript {
 public:
  // Arms a way forward that calls `next` once; returns what disarms it (may be empty).
  using Wait = std::function<std::function<void()>(std::function<void()> next)>;
  struct Step {
    std::function<void()> show;
    Wait wait;  // none: the next step runs at once
  };

  ~TutorialStepScript() { Stop(); }

  void Run(std::vector<Step> steps, std::function<void()> onEnd);
  // Disarms the current step's way forward; no further step and not the end runs.
  void Stop();
  // The step shown now, from 0; -1 while the script does not run.
  [[nodiscard]] int CurrentStep() const { return _running ? static_cast<int>(_index) : -1; }

  // A tap anywhere on the overlay.
  static Wait Tap(TutorialCanvasController& canvas);
  // A click on the button: a listener of its own, removed when it fires or the step is left.
  static Wait Click(gui::Button& button);
  // An event of the host: a listener, removed when it fires or the step is left.
  static Wait On(core::Event<>& event);
  // Seconds of game time, or a count of frames.
  static Wait Delay(app::CoroutineHandler& routines, float seconds);
  static Wait Frames(app::CoroutineHandler& routines, int frames);

 private:
  void Show(std::size_t index);

  std::vector<Step> _steps;
  std::function<void()> _onEnd;
  std::function<void()> _disarm;
  std::size_t _index = 0;
  bool _running = false;
  // Each armed step gets a new token; a way forward holding an old one is stale.
  std::shared_ptr<const int> _token;
};

}  // namespace tilvane::meta::flow::tutorials
