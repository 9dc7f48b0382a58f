// An item's look flying to its goal icon. The view takes the item's skeleton and skin, shows nothing for
// `delayCoefficient` steps of 0.2 s, then plays its flight; when the animation's length has passed after that
// it runs `onComplete` and goes. A look that cannot be set up leaves the view with the one it has.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class ObjectMovementToTargetController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ObjectMovementToTargetController*, ObjectMovementToSlotData> {};

  // Seconds between the starts of flights leaving one item together.
  static constexpr float kStaggerStep = 0.2f;

  engine::Transform* targetBone = nullptr;
  anim::SkeletonAnimation* skeletonAnimation = nullptr;

  void Inject(di::Injector& in);
  const ObjectMovementToSlotData& Data() const { return _data; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  anim::SkeletonAnimation* Skeleton();
  void TakeLook(anim::SkeletonAnimation& skeleton);

  ObjectMovementToSlotData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
