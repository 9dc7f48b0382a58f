// A step's reward on the new mission event's progress bar: a chest's closed picture or one resource item.
// GiveReward hands it out: a chest opens the team chest's reward page and grants its items when the page
// has gone; a single item bursts, flies to the middle of the screen, grows, shows its title and "continue",
// and on the tap flies to the play button, where it is granted and removes itself. PrepareAsNextReward is
// the entrance of the following step's reward: it grows in the middle of the screen under its title and
// then flies to the bar. Each ends by calling its callback once; a reward destroyed on the way never calls
// it. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "app/config/LocalizationEntry.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "ui/kit/NewMissionRewardItemData.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"

namespace tilvane::app {
class StringDatabase;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class NewMissionRewardItemController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewMissionRewardItemController*, NewMissionRewardItemData> {};
  static constexpr const char* PlayButtonTag = "play_button";
  static constexpr float TextScaleDuration = 0.2f;
  static constexpr float BlurFadeDuration = 0.5f;
  static constexpr float NextRewardHold = 0.6f;
  static constexpr float SettleDuration = 0.1f;
  static constexpr float Overshoot = 1.25f;
  static constexpr int CurvePoints = 5;
  static constexpr int PathResolution = 10;

  // Where the reward stands in its hand-out, for the driver and the tests.
  enum class Phase { Idle, Bursting, Flying, Shown, Leaving, Entering, Opened, Done };

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Image* chestReward = nullptr;
  gui::Text* continueText = nullptr;
  gui::Text* titleText = nullptr;
  engine::GameObject* trail = nullptr;
  engine::GameObject* firstExplosion = nullptr;
  engine::GameObject* bigExplosion = nullptr;
  engine::GameObject* rewardItemParent = nullptr;
  board::AnimationConfig rewardScaleUpAnimation{0.3f, 0.0f, 2.0f, board::Ease::OutQuad};
  board::AnimationConfig curveAnimationConfig{0.6f, 0.0f, 1.0f, board::Ease::InOutQuad};
  float firstExplosionDuration = 0.3f;
  float bigExplosionDuration = 0.6f;
  app::LocalizationEntry rewardLocalizedString;
  app::LocalizationEntry nextRewardLocalizedString;
  app::LocalizationEntry continueLocalizedString;

  const NewMissionRewardItemData& Data() const { return _data; }
  Phase CurrentPhase() const { return _phase; }
  static const char* PhaseName(Phase phase);

  void GiveReward(std::function<void()> onComplete);
  void PrepareAsNextReward(std::function<void()> onComplete);
  // Up to `baseScale` times the scale-up's degree, past it by a quarter first, then `onComplete`.
  void ScaleUpRewardItem(std::function<void()> onComplete, engine::Vector3 baseScale);
  // The full-screen tap that sends a shown item on to the play button; only the first counts.
  void OnPageTapped();

 protected:
  void Start() override;

 private:
  void SetupView();
  void GiveItem();
  void GiveChest();
  void ShowItem();
  void Finish();
  // Flies to `to` on a bend through `control`, then `onArrived`.
  void FlyTo(const engine::Transform* to, const engine::Transform* control, float scale, tween::Ease scaleEase,
             std::function<void()> onArrived);
  void ShowFor(engine::GameObject* effect, float seconds);
  void ScaleText(gui::Text* text, float to);
  std::string Localized(const app::LocalizationEntry& entry) const;

  NewMissionRewardItemData _data;
  ResourceItemController::Factory* _rewardItemFactory = nullptr;
  RewardsCanvasTeamChestController::Factory* _rewardChestFactory = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  engine::Vector3 _originalScale{1, 1, 1};
  std::function<void()> _onComplete;
  Phase _phase = Phase::Idle;
};

// Registers the reward item's template at `path` (nothing when empty or already registered).
void RegisterNewMissionRewardItem(const std::string& path);

}  // namespace tilvane::ui
