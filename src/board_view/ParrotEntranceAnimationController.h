// The parrot's entrance over the board when a level starts with its jar pieces due: the parrot flies across
// once ("fly") and removes itself when the flight completes. The level's parrot handler makes it through
// ParrotEntranceView; the pieces drop after the configuration's delay, whatever the flight does.
#pragma once
#include "live_events/parrot/ParrotEntranceAnimationFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}

namespace tilvane::board_view {

class ParrotEntranceAnimationController : public engine::Component {
 public:
  static constexpr const char* FlyAnimation = "fly";

  anim::SkeletonAnimation* parrot = nullptr;  // set by the maker

 protected:
  void Start() override;
};

// Makes the entrance at the middle of the board, above the pieces.
class ParrotEntranceView final : public live_events::ParrotEntranceAnimationFactory {
 public:
  static constexpr const char* SkeletonName = "parrot";
  void Create() override;
};

}  // namespace tilvane::board_view
