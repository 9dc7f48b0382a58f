// The new mission's progress bar on its HUD button. Set-up shows the set's target, the progress inside the
// step the player has seen and that step's reward. When more has been scored than shown, the blur rises,
// a target with the new count flies into the bar, and the step loop runs: the bar and its number fill to
// the score or the step's end; LastSeenScore is saved; a reached step hands out its reward (the next
// step's reward then makes its entrance) until nothing new remains or the event finishes. The map's
// automatic progress action waits for the end. While it is shown and idle, a change of language writes its
// step's numbers and fill again. Reads the manager and writes only LastSeenScore, the
// event's finish and the granted rewards. Main thread only.
#pragma once
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/kit/NewMissionRewardItemController.h"
#include "ui/kit/NewMissionTargetItemController.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace tilvane::gui

namespace tilvane::live_events {

class NewMissionManager;

class NewMissionProgressBarController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr float BlurAlpha = 0.8f;
  static constexpr float BlurFadeDuration = 0.5f;
  static constexpr float FireworksDuration = 5.0f;

  // Where the bar stands in its sequence, for the driver and the tests.
  enum class Step { Idle, Target, Filling, Reward, Entrance };

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  engine::GameObject* targetContainer = nullptr;
  engine::GameObject* rewardGlow = nullptr;
  gui::Text* currentLevelScoreText = nullptr;
  gui::Text* currentLevelMaxScore = nullptr;
  engine::GameObject* rewardItemParent = nullptr;
  gui::Slider* slider = nullptr;
  engine::GameObject* fireworksParticle = nullptr;
  engine::Transform* middleOfScreenPoint = nullptr;
  engine::Transform* animationCurveControlPointRight = nullptr;
  engine::Transform* animationCurveControlPointLeft = nullptr;
  engine::Transform* animationCurveControlPointPlayButton = nullptr;
  gui::Image* blurImage = nullptr;
  gui::Button* blurButton = nullptr;
  bool doesRewardHaveGlow = true;
  bool setUiOnStart = true;
  board::AnimationConfig scoreProgressionAnimation{1.2f, 0.1f, 1.0f, board::Ease::OutQuad};

  // Lays the bar out from the manager and plays what is new; nothing while a sequence plays.
  void SetUi();

  Step CurrentStep() const { return _step; }
  static const char* StepName(Step step);
  ui::NewMissionRewardItemController* CurrentReward() const { return _currentReward.Get(); }
  ui::NewMissionTargetItemController* TargetItem() const { return _targetItem.Get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenToLocale();
  void ShowScore();
  void RecreateReward();
  void HandleTarget();
  void StepLoop(bool withEntrance);
  void FillStep();
  void OnStepFilled(int shown, bool reached);
  void End();
  void ShowBlur(bool shown);

  NewMissionManager* _newMissionManager = nullptr;
  app::StringDatabase* _strings = nullptr;
  std::uint64_t _localeSubscription = 0;
  ui::NewMissionRewardItemController::Factory* _newMissionRewardItemFactory = nullptr;
  ui::NewMissionTargetItemController::Factory* _targetItemFactory = nullptr;
  engine::Ref<ui::NewMissionRewardItemController> _currentReward;
  engine::Ref<ui::NewMissionTargetItemController> _targetItem;
  engine::Ref<ui::NewMissionTargetItemController> _staticTarget;
  Step _step = Step::Idle;
  int _pendingTweens = 0;
};

}  // namespace tilvane::live_events
