// The one-shot view of a hammer or sledgehammer: placed on its slot, it plays "tap" once at its tool's time
// scale, reports the hit at the animation's event and goes when the animation ends. The hit is reported exactly
// once: a later event of the same animation is ignored, and an animation that ends without its event reports at
// its end, so the booster's input block never outlives the view.
#pragma once
#include "board/model/entities/IEntityStrategy.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class BoosterEffectController : public engine::Component {
 public:
  static constexpr const char* HitAnimation = "tap";

  // Set by the template; found among the children when missing.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;

  void Inject(di::Injector& in);
  // What the factory hands over, for a view made without it (before it starts).
  void Setup(board::Slot* slotToHit, board::Action onHitCallback,
             const app::Match3PresentationParameters* parameters = nullptr) {
    _slotToHit = slotToHit;
    _onHitCallback = std::move(onHitCallback);
    _parameters = parameters;
  }
  bool HasReportedHit() const { return _hasReportedHit; }

 protected:
  virtual float TimeScale(const app::Match3PresentationParameters& parameters) const = 0;
  void Awake() override;
  void Start() override;

 private:
  void ReportHit();

  board::Slot* _slotToHit = nullptr;
  board::Action _onHitCallback{};
  const app::Match3PresentationParameters* _parameters = nullptr;
  bool _hasReportedHit = false;
};

}  // namespace tilvane::board_view
