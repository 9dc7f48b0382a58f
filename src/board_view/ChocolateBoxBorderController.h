// One outline piece of a chocolate box: on a side of the box's cell, the interior sprite where it meets another
// box, the exterior one where it faces out. Made from its template; it lives on the box's view.
#pragma once
#include <string>

#include "board/model/data/Side.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
struct LayoutsConfig;
}
namespace tilvane::engine {
class SpriteRenderer;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::board_view {

class ChocolateBoxBorderController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ChocolateBoxBorderController*> {};

  engine::SpriteRenderer* spriteRenderer = nullptr;
  std::string interiorBorder;
  std::string exteriorBorder;

  void Inject(di::Injector& in);
  // Parents the piece to the box's view and puts it half a cell out on `side`, turned along that edge.
  void Setup(engine::Transform* boxView, board::Side side, bool isInteriorBorder);
  bool IsInterior() const { return _isInterior; }

 private:
  board::LayoutsConfig* _layoutsConfig = nullptr;
  bool _isInterior = false;
};

}  // namespace tilvane::board_view
