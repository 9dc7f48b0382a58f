// Scales a root canvas with the screen: a layout authored for a reference resolution keeps its proportions
// on any screen, matching the screen's width, its height, or a blend of both.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::gui {

class CanvasScaler final : public engine::Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  engine::Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 matches the width, 1 the height; values between blend the two on a logarithmic scale.
  float matchWidthOrHeight = 0.0f;
  // For ConstantPixelSize.
  float scaleFactor = 1.0f;

  float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

}  // namespace tilvane::gui
