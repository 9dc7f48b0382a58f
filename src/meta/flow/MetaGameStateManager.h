// The map scene's state machine: exactly one of its eight state objects is active. The first visit of the
// map in a run opens on the splash, every later one (after each level) on Default, whose entry decides what
// the map shows by itself.
//
// The container gives it one state object per state, bound as `app::IStateEntity` under the state's id and
// visible only to it. ChangeState runs its steps in a fixed order that the popup queue relies on: while the
// old state's Dispose runs, NextState already holds the target and CurrentState still the old state.
// A state whose Initialize changes the state again nests a second change, whose StateChanged comes first.
#pragma once
#include <array>

#include "meta/flow/MetaSceneState.h"
#include "platform/core/Event.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
class IGameStateManager;
class IStateEntity;
}  // namespace tilvane::app
namespace tilvane::analytics {
class NotificationManager;
}
namespace tilvane::live_events {
class LiveEventCenter;
}

namespace tilvane::meta {

class MetaGameStateManager : public di::IInitializable {
 public:
  static constexpr const char* MissingStateMessage =
      "GameState Not Found And This Code Should Not Be Reached There :/ !";

  virtual ~MetaGameStateManager() = default;

  void Inject(di::Injector& in);

  // Run once by the container when the scene's objects exist: the splash on the run's first visit, else
  // Default; then the notifications are rescheduled and the live events set up again.
  void Initialize() override;

  // Leaves the active state and enters `state`. A value outside the eight raises std::out_of_range naming
  // "state", and a state without its object std::logic_error; either way after the old state was left, so
  // no state is active afterwards.
  void ChangeState(MetaSceneState state);

  // Initializes every live event the centre lists, over a copy, so an event may change the list.
  void ReInitializeLiveEvents();

  MetaSceneState NextState() const { return _nextState; }
  MetaSceneState CurrentState() const { return _currentState; }
  MetaSceneState PreviousState() const { return _previousState; }
  void SetNextState(MetaSceneState state) { _nextState = state; }
  void SetCurrentState(MetaSceneState state) { _currentState = state; }
  void SetPreviousState(MetaSceneState state) { _previousState = state; }

  // Cleared by the Default state's first entry of this scene load.
  bool IsFirstEntranceInDefaultState = true;

  core::Event<> StateChanged;

 private:
  app::IGameStateManager* _gameStateManager = nullptr;
  live_events::LiveEventCenter* _liveEventCenter = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  std::array<app::IStateEntity*, MetaSceneStateCount + 1> _states{};
  app::IStateEntity* _stateEntity = nullptr;
  MetaSceneState _nextState{};
  MetaSceneState _currentState{};
  MetaSceneState _previousState{};
};

}  // namespace tilvane::meta
