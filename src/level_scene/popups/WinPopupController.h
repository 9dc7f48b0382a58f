// The win popup: shows the level's rewards on its canvases, lets the player continue after a delay, plays the
// canvases out and then offers the extra-gem advert or leaves the level (a mini-game goes back to the map).
// The continue button stays non-interactable while the delay runs and the canvases animate, so the sequence
// cannot start twice. A layout without the optional canvases skips their steps.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoreMetaData;
class IGameStateManager;
}  // namespace tilvane::app
namespace tilvane::board {
struct AnimationsConfig;
}
namespace tilvane::economy {
class AdNetworkManager;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class RopeController;
}

namespace tilvane::level {

class CoreSceneStateManager;
class WinCanvasIslandTreasureController;
class WinCanvasLuckyBetController;
class WinCanvasMissionController;
class WinCanvasRewardController;

class WinPopupController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<WinPopupController*> {};

  static constexpr float FadeInDuration = 0.5f;
  static constexpr float ContentsFadeOutDuration = 0.2f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  bool isForMiniGame = false;
  live_events::RopeController* rope = nullptr;  // hangs the events of the level's context when the popup is made
  // In layout order; the one marked as the main reward ends the canvases' exit.
  std::vector<WinCanvasRewardController*> rewardControllers;
  WinCanvasLuckyBetController* winCanvasLuckyBetController = nullptr;
  WinCanvasIslandTreasureController* winCanvasIslandTreasureController = nullptr;
  WinCanvasMissionController* winCanvasMissionController = nullptr;
  gui::Button* continueButton = nullptr;
  gui::CanvasGroup* continueText = nullptr;
  gui::CanvasGroup* contents = nullptr;
  gui::CanvasGroup* popupGroup = nullptr;
  // The delay before continue for a mini-game level.
  float miniGameContinueButtonDelay = 0.0f;

  void OnContinueButtonClick();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowContinue();
  void OnRewardsShown();
  void OnRewardsComplete();
  void ExtraGemStep();

  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  board::AnimationsConfig* _animationsConfig = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  bool _continued = false;
};

}  // namespace tilvane::level
