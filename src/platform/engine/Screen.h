// The size of the drawing surface in pixels: the window's, or a phone-like portrait size when headless;
// and whether the device may dim and sleep the screen while the game runs.
#pragma once

namespace tilvane::engine {

struct Screen {
  static int Width();
  static int Height();
  static void SetSize(int width, int height);

  // Sleep timeouts: the device's own setting, or never (the window then holds off the screen saver).
  static constexpr int SystemSetting = -2;
  static constexpr int NeverSleep = -1;
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace tilvane::engine
