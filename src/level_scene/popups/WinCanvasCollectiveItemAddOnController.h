// The pass pieces a won level collected: the season pass's and the reward pass's, each shown only while its
// pass runs in this level's context and its current step is earned by collecting pieces. Nothing moves on
// continue, and there is no exit animation.
#pragma once
#include "level_scene/popups/WinCanvasRewardController.h"
#include "platform/di/IInjectable.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::level {

class WinCanvasCollectiveItemAddOnController : public WinCanvasRewardController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::GameObject* seasonPassFrame = nullptr;
  engine::GameObject* rewardPassFrame = nullptr;
  gui::Text* seasonPassText = nullptr;
  gui::Text* rewardPassText = nullptr;

  void PlayAnimationOnExit(std::function<void()>) override {}
  void OnContinueButtonClick() override {}

 protected:
  void Start() override;

 private:
  int _seasonPassItems = 0;
  int _rewardPassItems = 0;
  bool _showsSeasonPass = false;
  bool _showsRewardPass = false;
};

}  // namespace tilvane::level
