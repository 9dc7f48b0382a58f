/*
 * Moves the map scene from one state object to the next. Inject fills a table indexed by the
 * state's number, Initialize picks the opening state from it, and ChangeState disposes the active
 * object, enters the next one and announces the change. Inject must have run before Initialize.
 */
#include "meta/flow/MetaGameStateManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/NotificationManager.h"
#include "app/services/IGameStateManager.h"
#include "app/services/IStateEntity.h"
#include "live_events/framework/LiveEvent.h"
#include "live_events/LiveEventCenter.h"

namespace tilvane::meta {

void MetaGameStateManager::Inject(di::Injector& in) {
  in(_gameStateManager)(_liveEventCenter)(_notificationManager);
  // Slot 0 stays null. The lookups are optional, so a state bound without an object is noticed
  // only when ChangeState is asked for it.
  for (std::int32_t value = 1; value <= MetaSceneStateCount; ++value) {
    in.OptionalWithId(static_cast<MetaSceneState>(value), _states[static_cast<std::size_t>(value)]);
  }
}

void MetaGameStateManager::Initialize() {
  ChangeState(_gameStateManager->IsFirstEntranceInMeta() ? MetaSceneState::Splash : MetaSceneState::Default);
  _gameStateManager->SetIsFirstEntranceInMeta(false);
  _notificationManager->ScheduleNotificationsNow();
  ReInitializeLiveEvents();
}

void MetaGameStateManager::ChangeState(MetaSceneState state) {
  _nextState = state;
  if (_stateEntity != nullptr) {
    app::IStateEntity* leaving = _stateEntity;
    // Cleared before Dispose, so that a ChangeState called from inside it cannot dispose the same
    // object again.
    _stateEntity = nullptr;
    leaving->Dispose();
  }
  _previousState = _currentState;
  _currentState = state;
  const auto value = static_cast<std::int32_t>(state);
  if (value < 1 || value > MetaSceneStateCount) {
    throw std::out_of_range("state: " + std::to_string(value) + " is not a state of the map scene");
  }
  app::IStateEntity* entering = _states[static_cast<std::size_t>(value)];
  if (entering == nullptr) throw std::logic_error(MissingStateMessage);
  _stateEntity = entering;
  entering->Initialize();
  StateChanged.Invoke();
}

void MetaGameStateManager::ReInitializeLiveEvents() {
  const std::vector<live_events::LiveEvent*> liveEvents = _liveEventCenter->GetLiveEvents();
  for (live_events::LiveEvent* liveEvent : liveEvents) liveEvent->Initialize();
}

}  // namespace tilvane::meta
