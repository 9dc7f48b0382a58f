// The animated gift box that stands for a set of rewards before they are claimed. A clickable closed box
// shows a bubble of its rewards on tap. MoveBoxToCenter flies it to its opening place; OpenBox opens it and
// lays out one badge per reward (map item scenarios get none); the claims send the badges on: OnRewardsClaimed
// with their animations, one after another, calling back once all have reported, MoveItemsToTarget to the
// targets in the box's screen, calling back when the last badge of the list reports. Granting is the
// caller's business; the box only shows.
//
// A box opened with no rewards, or with more than MaxRewards that are not map item scenarios, logs
// "Invalid number of rewards: N" and stays closed: its callback never runs. Claims on a box without badges
// never call back. Routines and callbacks never reach a box that is gone.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/kit/RewardBoxBadgeController.h"
#include "ui/kit/RewardBoxData.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/SourceOrigin.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
class UiSfxManager;
struct BuildConfigs;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Graphic;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class RewardBoxController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* PurchaseRewardId = "PurchaseReward";
  static constexpr int MaxRewards = 14;
  static constexpr float SkeletonOffDelay = 0.2f;

  class Factory : public di::PlaceholderFactory<RewardBoxController*, RewardBoxData> {};

  // Set by the template.
  anim::SkeletonAnimation* skeletonGraphic = nullptr;
  gui::Graphic* boxGraphic = nullptr;  // what draws the box in its screen; faded and hidden with the skeleton
  std::vector<engine::Transform*> badgeTargetPositions;
  float itemMoveBaseDelay = 0.0f;
  engine::Transform* rewardPresentationContainer = nullptr;
  engine::Transform* rewardsBubble = nullptr;
  gui::Button* rewardsBubbleButton = nullptr;
  gui::Button* rewardsBubbleCloseButton = nullptr;
  engine::Transform* gridLayoutGroup = nullptr;

  void Inject(di::Injector& in) override;

  const RewardBoxData& Data() const { return _data; }
  const std::vector<RewardBoxBadgeController*>& RewardBadges() const { return _rewardBadges; }

  void MoveBoxToCenter(std::function<void()> callback, const engine::Vector3* targetPositionOverride = nullptr);
  void OpenBox(const std::vector<app::ShopItem>& items, std::function<void()> callback, SourceOrigin origin);
  void OnRewardsClaimed(std::function<void()> onAnimationsDone);
  void MoveItemsToTarget(std::function<void()> callback);
  void OpenRewardBubblePopup();
  void CloseRewardBubblePopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetupRewardBubble();
  void MakeBadges(std::vector<app::ShopItem> shown, std::vector<engine::Transform*> slots, SourceOrigin origin,
                  std::function<void()> callback);
  void Play(const char* animation, bool loop);
  void Queue(const char* animation, bool loop);

  RewardBoxData _data;
  RewardBoxBadgeController::Factory* _rewardBadgeFactory = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  ResourceItemController::Factory* _resourceItemFactory = nullptr;
  std::vector<RewardBoxBadgeController*> _rewardBadges;
};

}  // namespace tilvane::ui
