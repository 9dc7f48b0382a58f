// One reward popping out of an opened gift box: made at the box, it flies to its place beside the box when
// it starts. On a claim it flies on, either to a target inside the box's own screen (MoveRewardToTarget:
// coins, lives, power-ups and boosters; any other kind reports at once) or to the part of the heads-up
// display that receives it (MoveRewardWithAnimation: stars and cash report at once and nothing moves; coins
// play the coin bar's animation; the rest fly to the object tagged for them). Each move reports once, when
// it ends, and never after the badge is gone.
//
// Map item scenarios never get a badge: MoveRewardWithAnimation for one throws std::out_of_range.
#pragma once
#include <functional>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/RewardBoxBadgeData.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
class UiSfxManager;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class StaticResourceItemController;

class RewardBoxBadgeController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RewardBoxBadgeController*, RewardBoxBadgeData> {};

  static constexpr float BoxFadeDuration = 0.2f;
  static constexpr float TargetShakeDuration = 0.5f;
  static constexpr float TargetShakeStrength = 0.4f;

  // Set by the template.
  gui::RectTransform* _coinRewardTarget = nullptr;
  gui::RectTransform* _lifeRewardTarget = nullptr;
  gui::RectTransform* _coreRewardTarget = nullptr;
  engine::Transform* coinTargetBone = nullptr;
  engine::Transform* content = nullptr;
  anim::SkeletonAnimation* coinSpine = nullptr;
  engine::GameObject* badgeGraphic = nullptr;  // the badge's own animated frame, off with hideBadge
  board::AnimationConfig itemMoveConfig;
  board::AnimationConfig itemScaleConfig;
  StaticResourceItemController* staticResourceItemController = nullptr;

  void Inject(di::Injector& in) override;

  const RewardBoxBadgeData& Data() const { return _data; }

  void MoveRewardToTarget(std::function<void()> callback);
  void MoveRewardWithAnimation(std::function<void()> onDone, float itemMoveDelay);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FlyToHud(const char* tag, std::function<void()> onDone);
  void FlyCoin(std::function<void()> onDone);

  RewardBoxBadgeData _data;
  const app::UIAnimationsConfig* _config = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
};

}  // namespace tilvane::ui
