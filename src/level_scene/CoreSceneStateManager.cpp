/*
 * A state change leaves the old state object, records the new state and enters its object, all
 * within the one call. Inject must come first, because it fills the table of state objects and
 * makes this machine known to the resolver; Dispose takes it out again.
 */
#include "level_scene/CoreSceneStateManager.h"

#include <cstdint>
#include <stdexcept>

#include "app/audio/UiSfxManager.h"
#include "app/services/IStateEntity.h"
#include "level_scene/CoreGameDependencyResolver.h"
#include "level_scene/CoreGameStateManager.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void CoreSceneStateManager::Inject(di::Injector& in) {
  in.Optional(_uiSfxManager).Optional(_resolver);
  for (int value = 1; value <= StateCount; ++value) {
    // The state's number is its index, so slot 0 stays null and the array holds StateCount + 1
    // entries.
    in.OptionalWithId(static_cast<board::CoreSceneState>(value), _states[static_cast<std::size_t>(value)]);
  }
  if (_resolver != nullptr) _resolver->Register(*this);
}

void CoreSceneStateManager::Initialize() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayPreloadCoreSfx();
}

void CoreSceneStateManager::Dispose() {
  if (_resolver != nullptr) _resolver->Unregister(*this);
}

void CoreSceneStateManager::ChangeState(board::CoreSceneState state) {
  if (state == _currentState) return;
  if (_stateEntity != nullptr) {
    app::IStateEntity* leaving = _stateEntity;
    // Forgotten before its exit step runs, so a change made from that step cannot dispose the same
    // object twice.
    _stateEntity = nullptr;
    leaving->Dispose();
  }
  _previousState = _currentState;
  _currentState = state;
  const auto value = static_cast<std::int32_t>(state);
  if (value < 1 || value > StateCount) throw std::out_of_range("state");
  app::IStateEntity* entering = _states[static_cast<std::size_t>(value)];
  if (entering == nullptr) throw std::logic_error(CoreGameStateManager::MissingStateMessage);
  // Stored before the entry step, so a nested change from Initialize finds this object and leaves
  // it properly.
  _stateEntity = entering;
  entering->Initialize();
}

}  // namespace tilvane::level
