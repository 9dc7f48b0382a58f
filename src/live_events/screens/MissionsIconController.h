// The missions icon on a popup's rope, with the current step's reward under it: the reward shows when the
// won level completed the step (OpenReward) and, once the step is claimed, makes way for the next step's
// (UpdateRewards). Each runs its completion when its fade has finished.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::live_events {

class MissionsManager;

class MissionsIconController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float FadeDuration = 0.3f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::CanvasGroup* rewards = nullptr;
  gui::Text* rewardText = nullptr;

  void OpenReward(std::function<void()> onComplete);
  void UpdateRewards(std::function<void()> onComplete);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCurrentStepsRewards();
  void Fade(float to, std::function<void()> then);

  MissionsManager* _missionsManager = nullptr;
  tween::Tween _fade;
};

}  // namespace tilvane::live_events
