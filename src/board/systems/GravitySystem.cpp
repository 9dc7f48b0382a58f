/*
 * Runs one gravity step as an exchange between two sub-systems: arrivals feed the logical moves,
 * and the cells those changed feed the drawn positions.
 */
#include "board/systems/GravitySystem.h"

#include "board/systems/GravityEffectSystem.h"
#include "board/systems/GravityStraightFlowCalculator.h"
#include "board/systems/ItemPositionSystem.h"

namespace tilvane::board {

void GravitySystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gravityEffectSystem)(_itemPositionSystem)(_gravityStraightFlowCalculator);
}

void GravitySystem::Initialize() {
  GameplaySystem::Initialize();
  _gravityEffectSystem->Initialize();
  _itemPositionSystem->Initialize();
}

void GravitySystem::Update(float dt) {
  _gravityStraightFlowCalculator->Clear();
  // Arrivals are taken before the positions update, so any which that update records wait for the
  // next step.
  _gravityEffectSystem->Update(dt, _itemPositionSystem->TakeArrivals());
  _itemPositionSystem->Update(dt, _gravityEffectSystem->CellsChangedSinceLastStep());
}

}  // namespace tilvane::board
