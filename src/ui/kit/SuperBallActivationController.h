// Tells the player that the super ball is theirs. The ball flies on a bend from its start to the middle of
// the screen, growing, with its trail; there the effects show, the title grows in, the texts fade in, the
// shine plays and the continue button wakes. The first tap on continue plays the reward sound, flies the
// ball down to the play button, shrinking back, fades the canvas out and removes it. Main thread only.
#pragma once
#include <memory>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class UiSfxManager;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class SuperBallActivationController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SuperBallActivationController*> {};
  static constexpr float ControlPointOffset = 3.0f;
  static constexpr int CurvePoints = 5;
  static constexpr int PathResolution = 10;

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Button* continueButton = nullptr;
  gui::Text* continueText = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  engine::Transform* title = nullptr;
  engine::GameObject* trail = nullptr;
  board::AnimationConfig curveAnimationConfig{0.8f, 0.2f, 2.0f, board::Ease::OutQuad};
  engine::Transform* superBall = nullptr;
  engine::Transform* startPosition = nullptr;
  engine::Transform* middleScreenPosition = nullptr;
  engine::Transform* playButtonPosition = nullptr;
  engine::GameObject* VFX = nullptr;
  engine::GameObject* uiShiny = nullptr;
  float revealDuration = 0.4f;

  void OnContinue();
  bool HasArrived() const { return _arrived; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnArrived();

  UIEventManager* _uiEventManager = nullptr;
  app::UiSfxManager* _sfx = nullptr;
  bool _flying = false;
  bool _arrived = false;
  bool _continued = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Registers the canvas's template at `path` (nothing when empty or already registered).
void RegisterSuperBallActivationCanvas(const std::string& path);

}  // namespace tilvane::ui
