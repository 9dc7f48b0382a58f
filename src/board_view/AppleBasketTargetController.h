// An apple leaving an apple basket for the apple-basket goal counter. The view stands a small random step off
// the basket (so apples of one basket do not cover each other) and its "to_target" animation carries the apple
// to the target bone, which it puts on the goal icon. The counter keeps the apple as pending from the view's
// making until the flight completes. In a level without that goal the view goes at once and touches nothing.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace tilvane::anim
namespace tilvane::board {
class TargetManager;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class AppleBasketTargetController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<AppleBasketTargetController*, engine::Vector3> {};

  engine::Transform* targetBone = nullptr;
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  board::TargetTracker* targetTracker = nullptr;

  void Inject(di::Injector& in);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnAnimationComplete();

  board::TargetManager* _targetManager = nullptr;
  engine::Vector3 _initialPosition{};
  bool _arrived = false;
};

}  // namespace tilvane::board_view
