// A sprite drawn in the world by sorting layer and order. Sprites are names from the sprite catalogue.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {

class SpriteRenderer final : public Component {
 public:
  SpriteRenderer();  // listed among the sprites (InstanceList) while it lives
  ~SpriteRenderer() override;
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  std::string sprite;
  Color color = Color::White();
  Vector2 size = Vector2::One();  // world units before the transform's scale
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  float fill = 0.0f;  // the share (0 to 1) of white laid over the drawn sprite's shape
};

// The sorting layers in drawing order; unknown names sort with "Default".
struct SortingLayer {
  static void SetLayers(std::vector<std::string> namesInOrder);
  static int GetLayerValueFromName(std::string_view name);
};

}  // namespace tilvane::engine
