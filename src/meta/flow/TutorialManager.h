// The map's tutorials, as far as the pre-level popup asks for them: the power-up tutorial, due on the
// level from which the power-ups unlock until it has been done once. Starting it marks the map as in a
// tutorial (popups then ignore the Back key) and plays its pointer animation on the power-up buttons.
// Application-wide; main thread only.
#pragma once
#include <string>

#include "level_scene/popups/IPowerUpTutorial.h"
#include "platform/di/IInjectable.h"
#include "ui/kit/IMapTutorialState.h"

namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class TutorialManager : public ui::IMapTutorialState, public level::IPowerUpTutorial, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  bool HasPowerUpTutorial() const override;
  // Marks the map as in a tutorial and plays `animation` on the buttons' container; the tutorial is saved
  // as done, so a popup opened again does not start it twice.
  void StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) override;

  // The task list's do-task button tutorial arrives with the map's tutorials; until then it is never due.
  bool HasDoTaskButtonTutorial() const { return false; }
  void StartDoTaskButtonTutorial() {}

  // Whether a map tutorial waits for the idle map (with `isInCoreGame`, one of the level's). The map's own
  // tutorials arrive with their feature; until then one waits only when a test or tool queues it, and
  // starting it puts the map in a tutorial.
  virtual bool HasAnyTutorial(bool isInCoreGame) const {
    (void)isInCoreGame;
    return PendingMapTutorials > 0;
  }
  virtual void StartTutorial() {
    if (PendingMapTutorials <= 0) return;
    --PendingMapTutorials;
    _isInTutorial = true;
  }
  int PendingMapTutorials = 0;

  // Whether the lucky wheel's tutorial waits for the map; it arrives with its feature, so until then what a
  // test or tool sets.
  bool HasLuckyWheelTutorial() const { return LuckyWheelTutorialPending; }
  bool LuckyWheelTutorialPending = false;

  bool IsInTutorial() const override { return _isInTutorial; }
  // The tutorial's pointer was dismissed: the map leaves the tutorial.
  void FinishTutorial() { _isInTutorial = false; }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  bool _isInTutorial = false;
};

}  // namespace tilvane::meta
