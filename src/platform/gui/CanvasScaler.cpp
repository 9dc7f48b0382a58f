/*
 * Turns a screen size into a canvas scale factor, falling back to 1 when the sizes or the constant
 * factor are unusable.
 */
#include "platform/gui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace tilvane::gui {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 1e-4f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  // Blending logarithms makes opposite ratios cancel: with width ratio 2, height ratio 0.5 and
  // match 0.5, the result is 1, not 1.25.
  const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

}  // namespace tilvane::gui
