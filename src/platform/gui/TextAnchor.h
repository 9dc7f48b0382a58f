// Where content sits in a rectangle: text in its box, children in a layout group.
#pragma once

namespace tilvane::gui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 at the left, 0.5 in the middle, 1 at the right.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 at the top, 0.5 in the middle, 1 at the bottom.
inline float VerticalFractionFromTop(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace tilvane::gui
