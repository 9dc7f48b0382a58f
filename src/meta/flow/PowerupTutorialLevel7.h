// The power-up tutorials of the pre-level popup. PowerupTutorialLevel7 plays once, when the popup of the level
// from which the power-ups unlock opens: the buttons stand out through a hole with a text while the popup's
// demonstration plays, and a tap after it ends the tutorial (step 39). BombBlasterTutorial,
// DoubleRocketTutorial and RainbowTutorial point at one power-up button each and keep the other two disabled
// until it is tapped (steps 39, 42 and 40); the map binds them, but nothing in the game starts them yet. The
// rainbow one leaves its overlay standing at its end, as it was designed.
//
// They are map tutorials: the pre-level popup reaches the first through the map's TutorialManager
// (PowerUpTutorialAccess), so it only plays while a map scene is there and is offered again otherwise. A
// missing target ends a run at once without its done flag. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct DesignConfigs;
class CoroutineHandler;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::meta {
namespace tutorials {
struct PowerUpsTutorialConfig;
}
}

namespace tilvane::meta::flow::tutorials {

class PowerupTutorialLevel7 final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // At the level from which the power-ups unlock, until it has been done once.
  [[nodiscard]] bool HasCondition() override;
  // It needs the popup's parts: started without them it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(engine::Transform& buttonsContainer, const std::string& level7TutorialAnimation);
  void FinishTutorial() override;

 private:
  void ShowButtons();
  void Abort(const char* reason);

  app::DesignConfigs* _designConfigs = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  engine::Ref<engine::Transform> _buttonsContainer;
  std::string _animation;
  std::uint64_t _run = 0;
};

// What the bomb, double-rocket and rainbow tutorials share; each names its button, text, arrow offset, step
// and flag.
class PowerUpButtonTutorial : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  // It needs the popup's buttons: started without them it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  // `onComplete` is the caller's but, as the tutorial is specified, not run at its end.
  void StartTutorial(engine::Transform& buttonsContainer, gui::Button& bombButton, gui::Button& rainbowButton,
                     gui::Button& doubleRocketButton, std::function<void()> onComplete);
  void FinishTutorial() override;

 protected:
  enum class Kind { Bomb, DoubleRocket, Rainbow };
  explicit PowerUpButtonTutorial(Kind kind) : _kind(kind) {}

 private:
  void OnTargetClicked();
  void SetOthersInteractable(bool interactable);
  [[nodiscard]] int LevelNumber(const meta::tutorials::PowerUpsTutorialConfig& config) const;
  [[nodiscard]] bool IsDone() const;

  Kind _kind;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  engine::Ref<gui::Button> _target;
  engine::Ref<gui::Button> _other1;
  engine::Ref<gui::Button> _other2;
  std::uint64_t _targetClick = 0;
};

class BombBlasterTutorial final : public PowerUpButtonTutorial {
 public:
  BombBlasterTutorial() : PowerUpButtonTutorial(Kind::Bomb) {}
};

class DoubleRocketTutorial final : public PowerUpButtonTutorial {
 public:
  DoubleRocketTutorial() : PowerUpButtonTutorial(Kind::DoubleRocket) {}
};

class RainbowTutorial final : public PowerUpButtonTutorial {
 public:
  RainbowTutorial() : PowerUpButtonTutorial(Kind::Rainbow) {}
};

}  // namespace tilvane::meta::flow::tutorials
