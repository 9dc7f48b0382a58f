// Board geometry in world units.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace tilvane::board {

// The shapes a border piece can have; LayoutsConfig holds one sprite name for each.
enum class BorderType : std::int32_t {
  Side = 0,
  InnerCorner = 1,
  OuterCorner = 2,
  CrossCorner = 3,
};

// Numbers start at 0 and sprite names empty until a configuration fills them in.
struct LayoutsConfig {
  engine::Vector2 BackgroundBaseRatio;
  engine::Vector2 CameraScreenMinimumSize;
  engine::Vector2 BoardPadding;
  float BorderRendererOffset = 0.0f;
  float BorderOffset = 0.0f;
  engine::Vector2 SlotSize;
  float SlotsPadding = 0.0f;
  float SlotsBorderPadding = 0.0f;
  // Sprite names of the four border shapes.
  std::string SideBorderSpriteInfo;
  std::string InnerCornerBorderSpriteInfo;
  std::string OuterCornerBorderSpriteInfo;
  std::string CrossCornerBorderSpriteInfo;
  float portalOffset = 0.0f;
  // The plain float fields compare exactly, so values that differ only by rounding make two
  // configurations unequal.
  bool operator==(const LayoutsConfig&) const = default;
};

}  // namespace tilvane::board
