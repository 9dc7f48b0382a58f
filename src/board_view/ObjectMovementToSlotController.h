// An object flying to a cell. The flight is authored in the skeleton: the view stands at the start, its
// animation carries the object towards `targetBone`, which the view puts at the end point. The skeleton's speed
// is set so that the animation ends when the flight's duration does; then `onComplete` runs and the view goes.
#pragma once
#include <string>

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

class ObjectMovementToSlotController : public engine::Component {
 public:
  // From a view template path and the flight.
  class Factory
      : public di::PlaceholderFactory<ObjectMovementToSlotController*, std::string, ObjectMovementToSlotData> {};

  // Set by the template; a template without them uses the first skeleton under the view and moves no bone.
  engine::Transform* targetBone = nullptr;
  anim::SkeletonAnimation* skeletonAnimation = nullptr;

  void Inject(di::Injector& in);
  anim::SkeletonAnimation* GetSkeletonAnimation();
  const ObjectMovementToSlotData& Data() const { return _data; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  ObjectMovementToSlotData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
