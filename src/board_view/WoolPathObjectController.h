// A piece of a wool ball's strand on one cell of its path, joining the sides of its two neighbours on the strand:
// "strand_horizontal", "strand_vertical" or "strand_corner_" with the letters R, L, U, D of its sides. It glows
// while the wool is pulled towards it and goes when the wool reaches its cell.
#pragma once
#include <string>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::board {
class Item;
class SlotContainer;
}  // namespace tilvane::board

namespace tilvane::board_view {

class WoolPathObjectController : public engine::Component, public board::IWoolPathObject {
 public:
  class Factory
      : public di::PlaceholderFactory<WoolPathObjectController*, board::Int2, board::Item*, std::vector<board::Side>> {
  };
  static constexpr const char* GlowSuffix = "_glowed";

  // Set by the template.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;

  void Inject(di::Injector& in);
  static std::string AnimationNameFor(const std::vector<board::Side>& adjacentSides);

  void PlayGlowAnimation() override;
  void StopGlowAnimation() override;
  void Destroy() override;
  const std::string& AnimationName() const { return _animName; }
  const std::string& PlayingAnimation() const { return _playing; }

 protected:
  void Start() override;

 private:
  void SetAnimation(const std::string& name, bool loop);

  board::Int2 _coord{};
  board::Item* _woolItem = nullptr;
  std::vector<board::Side> _adjacentSides{};
  board::SlotContainer* _slotContainer = nullptr;
  std::string _animName;
  std::string _playing;
};

}  // namespace tilvane::board_view
