// Which popup of the level scene is showing. Each state is a small object whose entry step opens one popup
// or moves on at once; the popups' buttons call back into this machine. The container gives it one state
// object per state, bound as `app::IStateEntity` under the state's id. It enters no state by itself: the
// level flow's WaitForStart enters LevelTarget. Scene-scoped; registers itself with the application-wide
// resolver for as long as the scene lives, so the map's popups reused in a level can find it.
#pragma once
#include <array>

#include "board/model/core/CoreSceneState.h"
#include "board/systems/LevelSceneManagers.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
class IStateEntity;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreGameDependencyResolver;

class CoreSceneStateManager : public di::IInitializable, public di::IDisposable, public board::ICoreSceneStateManager {
 public:
  using Interfaces = di::Interfaces<board::ICoreSceneStateManager>;

  void Inject(di::Injector& in);

  // Preloads the level's interface sounds.
  void Initialize() override;
  void Dispose() override;

  // Ignored for the current state. Leaves the old state, records previous and current, then enters the new
  // one, which may itself change the state (the change nests). A value outside LevelTarget..HintUsePowerUp
  // raises std::out_of_range naming "state"; a state without its object is a programming error.
  void ChangeState(board::CoreSceneState state) override;

  board::CoreSceneState CurrentState() const override { return _currentState; }
  board::CoreSceneState PreviousState() const { return _previousState; }

 private:
  static constexpr int StateCount = 16;

  app::UiSfxManager* _uiSfxManager = nullptr;
  CoreGameDependencyResolver* _resolver = nullptr;
  std::array<app::IStateEntity*, StateCount + 1> _states{};
  app::IStateEntity* _stateEntity = nullptr;
  board::CoreSceneState _currentState = board::CoreSceneState::None;
  board::CoreSceneState _previousState = board::CoreSceneState::None;
};

}  // namespace tilvane::level
