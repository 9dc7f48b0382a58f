// Measures laid-out text for the layout pass; the renderer installs one that knows the font.
#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace tilvane::gui {

class Text;

// Where a visible character of a laid-out text sits, in canvas units of its label's own space (y up, as its
// rectangle): its left and right edges and its line's baseline.
struct CharacterBox {
  float left = 0.0f;
  float right = 0.0f;
  float baseline = 0.0f;
};

// Without one installed, sizes are estimated from the font size.
struct ITextMeasurer {
  virtual ~ITextMeasurer() = default;
  // The size in canvas units of the text wrapped at maxWidth (no wrapping when maxWidth <= 0).
  virtual engine::Vector2 Measure(const Text& text, float maxWidth) = 0;
  // The visible characters of the text as it is drawn in its rectangle now, in drawing order (lines from the
  // top, each from the left; a right-to-left stretch's characters in reading order). By default the estimate.
  virtual std::vector<CharacterBox> CharacterBoxes(const Text& text);
};

}  // namespace tilvane::gui
