// The frame around two explosives that can be combined: placed midway between their slots, turned a quarter
// when the pair stands one above the other, and played once when shown.
#pragma once
#include "board/model/data/Int2.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::board {
class SlotContainer;
}

namespace tilvane::board_view {

class CombinationHintEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CombinationHintEffectController*, board::Int2, board::Int2> {};

  static constexpr const char* ShowAnimation = "hint 2";

  // Set by the template; found among the children when missing.
  anim::SkeletonAnimation* animation = nullptr;

  void Inject(di::Injector& in);

  void Show();
  void Destroy();

 protected:
  void Awake() override;

 private:
  void SetHintPosition();

  board::Int2 _first{};
  board::Int2 _second{};
  board::SlotContainer* _slotContainer = nullptr;
};

}  // namespace tilvane::board_view
