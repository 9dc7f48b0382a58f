// Measures laid-out text for the layout pass; the renderer installs one that knows the font.
#pragma once
#include "platform/engine/Math.h"

namespace tilvane::gui {

class Text;

// Without one installed, sizes are estimated from the font size.
struct ITextMeasurer {
  virtual ~ITextMeasurer() = default;
  // The size in canvas units of the text wrapped at maxWidth (no wrapping when maxWidth <= 0).
  virtual engine::Vector2 Measure(const Text& text, float maxWidth) = 0;
};

}  // namespace tilvane::gui
