// The missions event's step reward on the win popup, opened after the canvases when the won level completed a
// step: it fades in with its collect button and the missions icon opens the reward, and the tap claims the step
// and moves the event on (the icon showing the next step's reward first, unless the step was the last).
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class MissionsIconController;
class MissionsManager;
}  // namespace tilvane::live_events

namespace tilvane::level {

class WinCanvasMissionController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float FadeInDuration = 0.5f;
  static constexpr float ContentFadeOutDuration = 0.3f;
  // A chest reward shows no list of contents.
  static constexpr int ChestRewardType = 2;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::CanvasGroup* group = nullptr;
  gui::CanvasGroup* rewardsContent = nullptr;
  gui::Button* collectButton = nullptr;
  // The missions icon on the popup's rope, which shows the step's reward.
  live_events::MissionsIconController* missionsIcon = nullptr;

  bool CanOpen() const;
  void OpenReward(std::function<void()> onComplete);
  void OnCollectClick();

 protected:
  void Start() override;

 private:
  live_events::MissionsManager* _missionsManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  std::function<void()> _onComplete;
  bool _collected = false;
};

}  // namespace tilvane::level
