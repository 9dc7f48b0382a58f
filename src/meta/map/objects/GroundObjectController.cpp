#include "meta/map/objects/GroundObjectController.h"

#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "app/services/MapData.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void GroundObjectController::Inject(di::Injector& in) { in.Optional(gameStateManager).Optional(mapData); }

void GroundObjectController::Awake() {
  if (gameStateManager && mapData && gameStateManager->CurrentState().Value() == app::GameState::FashionGame) {
    mapData->CurrentActiveGround = this;
  }
}

void GroundObjectController::OnDestroy() {
  // A camera that clamps against a ground already gone would read a dead collider.
  if (mapData && mapData->CurrentActiveGround == this) mapData->CurrentActiveGround = nullptr;
}

}  // namespace tilvane::meta
