// A glow over a progress bar: hidden until played, it fades in while the bar fills and fades out so that it
// is gone when the whole animation ends.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}

namespace tilvane::app {

class SliderProgressIndicator final : public engine::Component {
 public:
  gui::Image* indicatorImage = nullptr;

  // Fades in over `transitionDuration` seconds (sine ease-out), waits totalDuration − 2 × transitionDuration
  // (within 0 to totalDuration), then fades out over `transitionDuration` (sine ease-in).
  void Play(float transitionDuration, float totalDuration);

  static float HoldDelay(float transitionDuration, float totalDuration);

 protected:
  void Start() override;
};

}  // namespace tilvane::app
