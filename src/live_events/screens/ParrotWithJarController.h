// The parrot with its jar on the rope of the pre-level and win popups. When it starts the jar shows the
// streak: on the win popup (a level) a streak above 0 first shows the jar before this win ("tila_jar_" with
// the streak - 1) and, a second later, fills it ("tila_jar_" with the streak); elsewhere it shows the streak
// at once. The progress bar ("progressbar_B" on track 3) runs to streak / jars and stops there; the step text
// is the number, empty for 0. Half a second after the start a streak above 0 shows the effects (the extra one
// on the last jar) and the parrot's message for the streak. A tap opens the parrot's popup.
#pragma once
#include <string>

#include "live_events/screens/RopeItemController.h"
#include "platform/di/IInjectable.h"
#include "ui/kit/ParrotPopupController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::live_events {

class ParrotEventManager;
class ParrotMessageController;

class ParrotWithJarController : public RopeItemController, public di::IInjectable {
 public:
  static constexpr const char* JarAnimationPrefix = "tila_jar_";
  static constexpr const char* ProgressBarAnimation = "progressbar_B";
  static constexpr int ProgressbarTrack = 3;
  static constexpr float FillDelay = 1.0f;
  static constexpr float EffectsDelay = 0.5f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  anim::SkeletonAnimation* parrot = nullptr;
  gui::Button* button = nullptr;
  gui::Text* timerController = nullptr;
  float timeScale = 1.0f;
  gui::Text* levelNumber = nullptr;
  ParrotMessageController* parrotMessage = nullptr;
  engine::GameObject* vfx = nullptr;
  engine::GameObject* vfxExtra = nullptr;
  engine::GameObject* tilaTilaTitle = nullptr;

  gui::Button* ParrotButton() const { return button; }
  // The parrot's popup, over whatever shows the rope.
  void OpenPopup();
  // The fraction the bar runs to, and whether it still runs.
  float Progress() const { return _progress; }
  bool IsPlayingAnim() const { return _isPlayingAnim; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowStep(int step);
  void PlayProgressBar();

  ParrotEventManager* _parrotEventManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  ui::ParrotPopupController::Factory* _popupFactory = nullptr;
  bool _isPlayingAnim = false;
  float _progress = 0.0f;
};

}  // namespace tilvane::live_events
