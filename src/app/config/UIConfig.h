// Tuning of the interface kit: how opaque a popup's backdrop becomes, and how long the loading overlay
// waits before it gives up.
#pragma once

namespace tilvane::app {

struct UIConfig {
  float BlurTransparency = 0.75f;      // alpha, 0 to 1
  float waitingPopupTimeout = 15.0f;   // seconds

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("BlurTransparency", self.BlurTransparency);
    field("waitingPopupTimeout", self.waitingPopupTimeout);
  }
};

}  // namespace tilvane::app
