// A cotton candy cone rolling towards one side: it shows the drawing of that side, rolls from the cone's cell past
// the last cell of the roll by the move offset after the cone's initial delay, plays its end and goes after its
// destroy delay. The board never waits for it: hits and coverings are timed by the cone's mechanic from the same
// parameters.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "board_view/RollInASideController.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class CottonCandyConeInASideController : public RollInASideController {
 public:
  class Factory : public di::PlaceholderFactory<CottonCandyConeInASideController*, engine::Vector3, engine::Vector3,
                                                board::Side, std::int32_t> {};

  static constexpr const char* VerticalAnimation = "rolling_vertical";
  static constexpr const char* HorizontalAnimation = "rolling_horizontal";
  static constexpr const char* EndAnimation = "rolling_end";

  // Set by the template: one drawing per straight side.
  anim::SkeletonAnimation* topSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* rightSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* bottomSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* leftSkeletonAnimation = nullptr;

 protected:
  Timing RollTiming(const app::Match3PresentationParameters& parameters) const override;
  void ShowDrawing() override;
  void PlayRolling(anim::SkeletonAnimation& drawing) override;
  const char* EndAnimationName() const override { return EndAnimation; }
};

}  // namespace tilvane::board_view
