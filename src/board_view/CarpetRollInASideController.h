// A carpet roll unrolling towards one side: from the roll's cell it travels past the last cell it reached by the
// roll's move offset, playing its start, loop and end, then goes after its destroy delay. The template's drawing
// rolls right or up; left and down mirror it. The board never waits for it: carpet and hits are timed by the roll
// mechanic from the same parameters.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "board_view/RollInASideController.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class CarpetRollInASideController : public RollInASideController {
 public:
  class Factory : public di::PlaceholderFactory<CarpetRollInASideController*, engine::Vector3, engine::Vector3,
                                                board::Side, std::int32_t> {};

  static constexpr const char* StartAnimation = "action_start";
  static constexpr const char* LoopAnimation = "action_loop";
  static constexpr const char* EndAnimation = "action_end";

  // Set by the template.
  anim::SkeletonAnimation* verticalSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* horizontalSkeletonAnimation = nullptr;

  // The scale that turns the drawing towards the side: Right and Top as drawn, Left mirrored across, Bottom
  // upside down; any other side throws std::out_of_range.
  static engine::Vector3 ScaleFor(board::Side side);

 protected:
  Timing RollTiming(const app::Match3PresentationParameters& parameters) const override;
  void ShowDrawing() override;
  void Orient() override;
  void PlayRolling(anim::SkeletonAnimation& drawing) override;
  const char* EndAnimationName() const override { return EndAnimation; }
};

}  // namespace tilvane::board_view
