// The size of the drawing surface in pixels: the window's, or a phone-like portrait size when headless.
#pragma once

namespace tilvane::engine {

struct Screen {
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace tilvane::engine
