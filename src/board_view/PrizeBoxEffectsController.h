// The prize box of the reward screens: the box flies to the centre and waits for a tap, bursts open and lets
// the rewards grow in, and on "continue" sends each reward flying along a curve to its place on the heads-up
// display while it shrinks away. The reward screen drives it: SetItemsData, then MoveBoxToCenter (then
// OpenBox) or OpenBox directly, and OnRewardsClaimed.
//
// A reward's place is the heads-up element carrying its resource's tag (RewardTargetTag); a reward without a
// tag, or whose tagged element is not on screen, only shrinks where it stands. Every callback runs once, on
// game time, even when the views it would have moved are gone.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "ui/kit/IPrizeBoxEffects.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::board_view {

using ui::RewardBoxItemData;

class PrizeBoxEffectsController : public engine::Component, public di::IInjectable, public ui::IPrizeBoxEffects {
 public:
  static constexpr const char* StarBarTag = "star_bar";
  static constexpr const char* CoinBarTag = "coin_bar";
  static constexpr const char* LifeBarTag = "life_bar";
  static constexpr const char* PlayButtonTag = "play_button";
  // The tag of the heads-up element a reward of this kind flies to; empty for kinds that fly nowhere.
  static std::string RewardTargetTag(app::ResourceType type);

  float boxOpenedScale = 1.0f;
  float boxMoveToCenterDuration = 0.5f;
  float landingEffectsDelay = 1.05f;
  float boxExplodeScale = 1.6f;
  float boxExplodeDuration = 0.3f;
  float rewardItemsPopInDuration = 0.9f;
  float rewardItemsMoveToTargetDuration = 1.0f;

  // Set by the template.
  std::vector<engine::GameObject*> landingEffects;
  std::vector<engine::GameObject*> openingEffects;
  engine::GameObject* glow = nullptr;
  anim::SkeletonAnimation* boxSkeletonGraphic = nullptr;
  engine::Transform* rewardsParent = nullptr;
  engine::Transform* boxCenterPosition = nullptr;

  void Inject(di::Injector& in) override;

  void SetItemsData(const std::vector<RewardBoxItemData>& items) override { _items = items; }
  const std::vector<RewardBoxItemData>& Items() const { return _items; }

  void MoveBoxToCenter(std::function<void()> onComplete) override;
  void OpenBox(std::function<void()> onComplete) override;
  void OnRewardsClaimed(std::function<void()> onComplete) override;

  void PlayExplosionEffects();
  void PlayLandingEffects();
  void StopAllEffects();

 protected:
  void Awake() override;

 private:
  static void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  std::vector<RewardBoxItemData> _items;
};

}  // namespace tilvane::board_view
