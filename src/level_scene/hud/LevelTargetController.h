// The goals popup at the start of a level, made by its factory from the layout of the level's context each
// time the popup state opens the goal popup (a retry's too). It lists the level's goals (one goal icon each,
// in the level's order) and closes itself after the configured show duration, or earlier on its close
// button. Half a second after it starts closing the level's messages of the goal stage are shown; once it has
// closed, the goal popup's record is closed, which moves the popup state on to the board and starts the play.
// A record closed from elsewhere (the level left early) closes the view with it.
#pragma once
#include <cstdint>
#include <vector>

#include "level_scene/flow/LevelTargetPopup.h"
#include "level_scene/popups/TargetIconController.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class LevelModel;
struct AnimationsConfig;
}  // namespace tilvane::board
namespace tilvane::engine {
class Transform;
}

namespace tilvane::level {

class CoreMessageExhibitionsManager;
class LevelPopups;

class LevelTargetController : public LevelTargetPopup {
 public:
  // From the start of the close to the goal stage's messages.
  static constexpr float CoreMessagesDelay = 0.5f;

  // Set by the template: where the goal icons go.
  engine::Transform* targetsContainer = nullptr;

  void Inject(di::Injector& in) override;

  // Seconds the popup has been shown.
  float ShownFor() const { return _shownFor; }
  bool IsClosing() const { return _isClosing; }
  // The goal icons of the popup.
  std::vector<TargetIconController*> TargetIcons() const;

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowTargets();

  LevelPopups* _popups = nullptr;
  board::AnimationsConfig* _animationsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  CoreMessageExhibitionsManager* _coreMessageExhibitionsManager = nullptr;
  board::LevelModel* _levelModel = nullptr;
  TargetIconController::Factory* _targetIconFactory = nullptr;
  std::vector<engine::Ref<TargetIconController>> _icons;
  std::int32_t _popupId = 0;
  float _shownFor = 0.0f;
  bool _isClosing = false;
};

}  // namespace tilvane::level
