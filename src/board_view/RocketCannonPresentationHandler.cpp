#include "board_view/RocketCannonPresentationHandler.h"

#include "board/model/entities/Slot.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {
engine::Vector3 OnBoard(const board::Slot& slot) { return {slot.Position.x, slot.Position.y, 0.0f}; }
}  // namespace

void RocketCannonPresentationHandler::Inject(di::Injector& in) { in(_trailEffectsPresentationHandler); }

board_view::RocketCannonCoreHUDController* RocketCannonPresentationHandler::CreateHudController() {
  auto& cannon = engine::GameObject::Create("RocketCannon");
  cannon.transform().SetPosition({0.0f, HudHeightAboveBoard, 0.0f});
  return &cannon.AddComponent<board_view::RocketCannonCoreHUDController>();
}

void RocketCannonPresentationHandler::HandlePaperPlaneCreation(const board::Slot& slot,
                                                               std::function<void()> createPaperPlaneAction) {
  const engine::Vector3 cannon = _hudController ? _hudController->transform().Position() : OnBoard(slot);
  _trailEffectsPresentationHandler->ShowItemGenerationTrailEffect(
      cannon, OnBoard(slot),
      [action = std::move(createPaperPlaneAction)] {
        if (action) action();
      },
      TrailDuration, 1);
}

void RocketCannonPresentationHandler::HandleItemExplosion(const board::Slot& slot, board::ItemType,
                                                          std::function<void()> onExplosiveItemHit) {
  const engine::Vector3 cannon = _hudController ? _hudController->transform().Position() : OnBoard(slot);
  _trailEffectsPresentationHandler->ShowSparkleTrailEffect(
      OnBoard(slot), cannon,
      [hit = std::move(onExplosiveItemHit)] {
        if (hit) hit();
      },
      TrailDuration);
}

}  // namespace tilvane::board_view
