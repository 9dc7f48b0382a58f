// A sprite from the sprite catalogue, tinted, optionally filled part way (a progress bar, a radial timer).
// No sprite draws a plain rectangle in `color`. Sprites with a border in the catalogue (rounded panels)
// draw as nine slices, so their corners keep their shape when stretched.
#pragma once
#include <string>

#include "platform/gui/Graphic.h"

namespace tilvane::gui {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin for Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Drawn share for Type::Filled, clamped to [0, 1] when drawn.
  float fillAmount = 1.0f;
  // Keep the sprite's proportions inside the rectangle (centred) instead of stretching it.
  bool preserveAspect = false;

  float ClampedFillAmount() const;
};

}  // namespace tilvane::gui
