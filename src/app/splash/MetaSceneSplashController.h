// The map splash, shown on the first visit of the map in a process: a tall background that scrolls from
// its top to its bottom, a logo, a play button and, for guest players, a sign-in button. The splash actions
// run before the scroll, after it, and after the play button; then the splash fades out and hands over to
// the map. The sign-in button offers a guest to keep the progress: with a session it opens the save-progress
// popup, without one it shows the network-error message.
#pragma once
#include <functional>

#include "app/services/SharedEvent.h"
#include "app/splash/AnimationConfig.h"
#include "meta/flow/MapSplash.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/SaveProgressPopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class ScrollRect;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::app {

class IServerSession;
class SplashActionsManager;
class SplashLogoController;
class UpdateManager;

class MetaSceneSplashController final : public engine::Component, public meta::IMapSplash {
 public:

  static constexpr float FadeDuration = 0.5f;
  static constexpr float ButtonDeActiveDelay = 0.5f;

  void Inject(di::Injector& in);

  // Set by the splash's template.
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* playButton = nullptr;
  gui::ScrollRect* backgroundScrollView = nullptr;
  SplashLogoController* firstLogo = nullptr;
  SplashLogoController* secondLogo = nullptr;
  engine::GameObject* loginButtonContainer = nullptr;
  gui::Button* loginButton = nullptr;
  engine::GameObject* buttonsContainer = nullptr;
  gui::Image* blackOverlay = nullptr;
  AnimationConfig animationConfig;

  // The film's splash action plays over this overlay.
  void ShowBlackOverlay();
  void HideBlackOverlay();

  // Its map scene is going (a level was entered while the splash was up): the splash forgets the scene's
  // actions manager, stops its steps and removes itself; the map is no longer in its splash.
  void OnMapSceneGone();

  // Raised once the splash has faded out, as the map's state machine leaves its splash state.
  SharedEvent<> OnSplashFinished;
  void AddOnSplashFinished(std::function<void()> action) override { OnSplashFinished.Add(std::move(action)); }

 protected:
  void Awake() override;
  // While enabled, the sign-in button follows each established connection.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ScrollDown();
  void ShowButtons();
  void OnPlayButtonClicked();
  void OnLoginButtonClicked();
  void SetLoginButtonVisibility();
  // A pressed button stays inert for a moment, so a double press runs its step once. The UI hub wires it
  // (with its click sound); a splash made without the hub (the splash's own tests) wires it itself.
  void Wire(gui::Button& button, std::function<void()> action);

  ui::UIEventManager* _uiEventManager = nullptr;
  SplashActionsManager* _splashActionsManager = nullptr;
  UpdateManager* _updateManager = nullptr;
  IServerSession* _serverSession = nullptr;  // optional: without it nobody is signed in
  // Optional, as in a splash made alone: the sign-in then only notes why nothing opens.
  ui::SaveProgressPopupController::Factory* _saveProgressFactory = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  SharedEvent<>::Id _onConnect = 0;
  bool _playPressed = false;
};

}  // namespace tilvane::app
