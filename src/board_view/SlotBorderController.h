// One piece of the frame around the board: a sprite, placed, turned and drawn by the board's border factory.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class SlotBorderController final : public engine::Component {
 public:
  // Made from the border view template under the board's border container.
  class Factory : public di::PlaceholderFactory<SlotBorderController*> {};

  // Set by the template.
  engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace tilvane::board_view
