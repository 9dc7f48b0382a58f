/*
 * Holds the state objects in an array indexed by the enum's numeric value. Inject fills the slots,
 * Initialize enters the first state, and every later switch goes through ChangeState, which
 * validates the value before touching the array.
 */
#include "side_games/fashion/FashionGameStateManager.h"

#include <stdexcept>
#include <string>

#include "app/services/IStateEntity.h"
#include "platform/di/Injector.h"

namespace tilvane::side_games {

namespace {

constexpr FashionState kStates[] = {FashionState::Task,           FashionState::TaskList, FashionState::Default,
                                    FashionState::ObjectVariation, FashionState::Shop,     FashionState::Offer};

}  // namespace

void FashionGameStateManager::Inject(di::Injector& in) {
  for (FashionState state : kStates) {
    // Bindings are optional, so a missing one surfaces only when ChangeState enters that state.
    // Slots 0 and 5 stay null.
    in.OptionalWithId(state, _states[static_cast<std::size_t>(state)]);
  }
}

void FashionGameStateManager::Initialize() { ChangeState(FashionState::Default); }

void FashionGameStateManager::ChangeState(FashionState state) {
  if (_running != nullptr) {
    app::IStateEntity* leaving = _running;
    // Cleared before Dispose, so a Dispose that throws is not run again on the same object by the
    // next change.
    _running = nullptr;
    leaving->Dispose();
  }
  PreviousState = CurrentState;
  CurrentState = state;
  const auto value = static_cast<std::int32_t>(state);
  app::IStateEntity* entering = nullptr;
  switch (state) {
    case FashionState::Task:
    case FashionState::TaskList:
    case FashionState::Default:
    case FashionState::ObjectVariation:
    case FashionState::Shop:
    case FashionState::Offer: entering = _states[static_cast<std::size_t>(value)]; break;
    case FashionState::None: break;
    default: throw std::out_of_range("state: " + std::to_string(value) + " is not a fashion state");
  }
  if (entering == nullptr) throw std::logic_error(MissingStateMessage);
  // Set before Initialize, so a state that switches away while initialising is itself disposed.
  _running = entering;
  entering->Initialize();
}

}  // namespace tilvane::side_games
