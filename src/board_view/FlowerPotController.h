// The background of a flower pot's view: one sprite chosen by its same-skin side neighbours, and a joint to the
// pot above. When the group is cleared both shrink to nothing over half a second, a quarter second late.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class GameObject;
class SpriteRenderer;
}  // namespace tilvane::engine

namespace tilvane::board_view {

class FlowerPotController : public engine::Component {
 public:
  static constexpr float ShrinkDelay = 0.25f;
  static constexpr float ShrinkDuration = 0.5f;

  engine::GameObject* verticalConnection = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  std::string singleSprite;
  std::string centerSprite;
  std::string leftSprite;
  std::string rightSprite;

  void SetupBackground(bool hasRight, bool hasLeft, bool hasTop);
  void DestroyBackground();

  void OnDestroy() override;

 private:
  tween::Tween _connectionShrink;
  tween::Tween _backgroundShrink;
};

}  // namespace tilvane::board_view
