// The parrot event's popup: a scrolling row of jars, one a step of the cohort (each showing the step's jam,
// scaled by its art's height over scaleUnit up to 1.5), and the parrot standing on the jar of the streak
// (at its start place for none), the row scrolled to the streak. The timer follows the event's time left
// (hidden for a permanent cohort), and the popup closes itself when the event stops. The start animations
// wait for the parrot tutorial, which also shows the description when it ends. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class ParrotEventManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class TimerController;
class UIEventManager;

class ParrotPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ParrotPopupController*> {};
  static constexpr const char* IdleAnimation = "parrot_idle";
  static constexpr float MaxJarScale = 1.5f;
  static constexpr float ContentMargin = 400.0f;
  static constexpr float StandOffset = 10.0f;

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  anim::SkeletonAnimation* tilaTila = nullptr;
  gui::Button* button = nullptr;
  TimerController* timerController = nullptr;
  engine::Transform* startingPosition = nullptr;
  std::vector<gui::Image*> jars;
  gui::ScrollRect* scrollRect = nullptr;
  board::AnimationConfig scrollAnimation{0.6f, 0.3f, 0.0f, board::Ease::OutQuad};
  engine::GameObject* description = nullptr;
  gui::Slider* scrollbar = nullptr;
  gui::RectTransform* sceneRectTransform = nullptr;
  float valuePerJar = 170.0f;
  float scaleUnit = 120.0f;

  // Tweens the row to `step` / TotalSteps over `duration` after `delay`, then `onComplete`.
  void SetScrollViewPosition(int step, float duration, float delay, std::function<void()> onComplete = {});
  void SetScrollbar(float value);
  // The parrot tutorial is over: the description comes back and the start animations play.
  void EndTutorial();
  // The jar's height as drawn: its art's height, read from the jar's rectangle.
  static float JarHeight(const gui::Image& jar);

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupJars();
  void PlayStartAnimations();
  void StandAt(const engine::Transform* place, float raise);

  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  rx::CompositeDisposable _timer;
  core::Event<>::Id _activation = 0;
};

// Registers the popup's template at `path` (nothing when empty or already registered).
void RegisterParrotPopup(const std::string& path);

}  // namespace tilvane::ui
