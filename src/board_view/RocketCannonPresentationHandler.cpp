/*
 * Builds the heads-up cannon and sends trails between it and the board's slots.
 * CreateHudController only makes and wires the object without keeping it; the trails use the
 * cannon once it has come in through SetHUDController, and without one they both start and end at
 * the slot. The work to be done on arrival is handed to the trail as a callback.
 */
#include "board_view/RocketCannonPresentationHandler.h"

#include "board/model/entities/Slot.h"
#include "board/systems/LevelSceneManagers.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "board_view/BoardBadge.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {
engine::Vector3 OnBoard(const board::Slot& slot) { return {slot.Position.x, slot.Position.y, 0.0f}; }
}  // namespace

void RocketCannonPresentationHandler::Inject(di::Injector& in) {
  in(_trailEffectsPresentationHandler).Optional(_coreGameStateManager).Optional(_coreSceneStateManager);
}

board_view::RocketCannonCoreHUDController* RocketCannonPresentationHandler::CreateHudController() {
  auto& cannon = engine::GameObject::Create("RocketCannon");
  // Only a starting place: with keepOnScreenAnchor set, the controller's LateUpdate replaces x and
  // y from the screen anchor when there is a main camera, and keeps the z of 0 given here.
  cannon.transform().SetPosition({0.0f, HudHeightAboveBoard, 0.0f});
  auto& hud = cannon.AddComponent<board_view::RocketCannonCoreHUDController>();
  hud.coreGameStateManager = _coreGameStateManager;
  hud.coreSceneStateManager = _coreSceneStateManager;
  hud.keepOnScreenAnchor = true;
  hud.screenAnchor = ScreenAnchor;
  // A tap on the cannon opens its help.
  cannon.AddComponent<engine::BoxCollider2D>().size = {1.4f, 1.4f};
  auto& icon = engine::GameObject::Create("Icon", &cannon.transform());
  hud.rocketCannonIcon = &icon.AddComponent<anim::SkeletonAnimation>();
  hud.rocketCannonIcon->skeletonDataName = "rocket_cannon_hud";
  hud.rocketCannonIcon->sortingLayerName = "UI";
  // The number of planes a shot fires, under the cannon.
  auto& number = engine::GameObject::Create("RocketNumber", &cannon.transform());
  hud.rocketNumberText = &number.AddComponent<board_view::BoardBadge>();
  hud.rocketNumberText->offset = {0.0f, -0.75f, 0.0f};
  hud.rocketNumberText->height = 0.5f;
  // Greys the cannon while the streak gives no plane.
  auto& overlay = engine::GameObject::Create("Overlay", &cannon.transform());
  auto& shade = overlay.AddComponent<engine::SpriteRenderer>();
  shade.sprite = "white";
  shade.color = engine::Color{0.2f, 0.2f, 0.2f, 0.6f};
  shade.sortingLayerName = "UI";
  shade.sortingOrder = 1;
  overlay.transform().SetLocalScale({1.2f, 1.2f, 1.0f});
  // The number and the overlay are not switched on or off here. The controller's Setup does that
  // by the rocket count, so it has to run before the cannon shows the right state.
  hud.overlay = &overlay;
  return &hud;
}

void RocketCannonPresentationHandler::HandlePaperPlaneCreation(const board::Slot& slot,
                                                               std::function<void()> createPaperPlaneAction) {
  // Read when the trail starts, so the trail leaves from where the cannon stands at that moment.
  // Without a controller the trail is still requested, so the action is passed on all the same.
  const engine::Vector3 cannon = _hudController ? _hudController->transform().Position() : OnBoard(slot);
  _trailEffectsPresentationHandler->ShowItemGenerationTrailEffect(
      cannon, OnBoard(slot),
      [action = std::move(createPaperPlaneAction)] {
        // Calling an empty std::function throws std::bad_function_call, so an absent action is
        // skipped.
        if (action) action();
      },
      TrailDuration, 1);
}

void RocketCannonPresentationHandler::HandleItemExplosion(const board::Slot& slot, board::ItemType,
                                                          std::function<void()> onExplosiveItemHit) {
  // The ends are swapped compared with the paper plane: this trail runs from the slot to the
  // cannon.
  const engine::Vector3 cannon = _hudController ? _hudController->transform().Position() : OnBoard(slot);
  _trailEffectsPresentationHandler->ShowSparkleTrailEffect(
      OnBoard(slot), cannon,
      [hit = std::move(onExplosiveItemHit)] {
        if (hit) hit();
      },
      TrailDuration);
}

}  // namespace tilvane::board_view
