// The ground of one map: its art and the box the map camera stays inside. Made from the map's ground
// template by the map manager, which then makes it the map's current ground; the fashion game's ground,
// which no map manager makes, registers itself when the application is in the fashion game.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class IGameStateManager;
class MapData;
}  // namespace tilvane::app
namespace tilvane::engine {
class BoxCollider2D;
}

namespace tilvane::meta {

class GroundObjectController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  app::IGameStateManager* gameStateManager = nullptr;
  app::MapData* mapData = nullptr;
  engine::BoxCollider2D* cameraMovementBoundary = nullptr;

  engine::BoxCollider2D* GetCameraBoundary() const { return cameraMovementBoundary; }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tilvane::meta
