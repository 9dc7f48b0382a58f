// The view component of a wool ball: the tail of yarn pointing at the next cell of its path. The tail is a strand
// drawing with the wool's skin, half a cell out on that side; a view without a tail drawing keeps only the side.
#pragma once
#include <string>

#include "board/model/data/Side.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class WoolController final : public engine::Component {
 public:
  // Set by the template.
  anim::SkeletonAnimation* tailSkeletonAnimation = nullptr;
  float slotHeight = 1.0f;

  // "strand_horizontal" for Right or Left, "strand_vertical" for Top or Bottom, "strand_" otherwise.
  static std::string TailAnimationFor(board::Side side);
  // Half a cell out on the side, the centre for any other.
  static engine::Vector3 TailPositionFor(board::Side side, float slotHeight);

  void ShowTail(const board::Item& item, board::Side side);
  void SetupAnimation(const board::Item& item, board::Side side);
  void SetupPosition(board::Side side);
  void HideTail();
  // The hit is played on the wool's own drawing; the tail does not react.
  void PlayHitAnimation() {}

  board::Side TailSide = board::Side::Null;
  bool IsTailShown() const { return _tailShown; }

 private:
  bool _tailShown = false;
};

}  // namespace tilvane::board_view
