// The team chest's reward canvas: a closed chest under a title and a "continue" text; continue (the first
// press only) shakes the chest, swaps in the opened chest's picture (the data's, else the template's
// openedChest) and then either hands the rewards to a rewards canvas whose box animation is off, with the
// data's onDestroy as that canvas's end action, or, with no rewards, runs onDestroy at once. The team chest
// canvas destroys itself either way, so onDestroy runs exactly once.
#pragma once
#include <string>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/ChestRewardPageData.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::app {
class CoroutineHandler;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class RewardsCanvasTeamChestController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RewardsCanvasTeamChestController*, ChestRewardPageData> {};

  static constexpr float PunchDegrees = 10.0f;
  static constexpr float PunchDuration = 0.5f;
  static constexpr float FadeOutDuration = 0.25f;
  static constexpr float FadeInDuration = 0.3f;

  // Set by the template.
  gui::RectTransform* rewardsContainer = nullptr;
  gui::Button* continueButton = nullptr;
  gui::Text* title = nullptr;
  gui::Text* continueText = nullptr;
  board::AnimationConfig scaleAnimationConfig;
  board::AnimationConfig continueTextAnimationConfig;
  gui::Text* description = nullptr;
  std::string openedChest;
  gui::Image* chestImage = nullptr;

  void Inject(di::Injector& in) override;

  const ChestRewardPageData& Data() const { return _data; }

  void SetupDescription(const std::string& text);
  void AdjustContainer();
  // The continue button's press; only the first counts.
  void OnContinueClicked();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Finish();

  ChestRewardPageData _data;
  UIEventManager* _uiEventManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
  bool _hasClicked = false;
};

}  // namespace tilvane::ui
