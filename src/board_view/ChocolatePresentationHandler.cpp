/*
 * Launches chocolate flights from a template, dresses filled boxes and builds the outline pieces,
 * whose own placement code is also here. A flight carries its arrival callback in its data, and
 * when no flight can be made the callback runs at once. Box looks and speeds go through the
 * facade's skeletal player and are skipped without one. A border is created first and then set up
 * against the box's view, which places it in that view's local space.
 */
#include "board_view/ChocolatePresentationHandler.h"

#include <memory>
#include <utility>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/EffectData.h"
#include "board_view/EntitySpineAnimationController.h"
#include "platform/di/Injector.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

// The creation calls below use the parameters and prefabs without null checks, so injection has to
// come first.
void ChocolatePresentationHandler::Inject(di::Injector& in) {
  in(_chocolateCreationFactory)(_chocolateBoxBorderFactory)(_match3PresentationParameters)(_prefabs);
}

void ChocolatePresentationHandler::CreateChocolate(const board::Slot& targetSlot, engine::Vector3 chocolatePosition,
                                                   const std::string& skin, std::function<void()> onArrival) {
  ObjectMovementToSlotData data;
  data.initialPosition = chocolatePosition;
  data.targetPosition = {targetSlot.Position.x, targetSlot.Position.y, 0.0f};
  data.animName = "to_slot";
  data.duration = _match3PresentationParameters->chocolateMovementDuration;
  data.skin = skin;
  // Without its view the chocolate lands at once: the box's cell must not stay locked.
  auto arrival = std::make_shared<std::function<void()>>(std::move(onArrival));
  // The callback sits in a shared holder because the flight data is moved into the creation call,
  // while this method still needs the callback if that call fails. Whoever comes first swaps it
  // for an empty function before running it, so it runs at most once, even if it leads back here.
  data.onComplete = [arrival] {
    if (*arrival) std::exchange(*arrival, {})();
  };
  // A false result means no flight was made, and arrival is then reported before this method
  // returns.
  if (!board::TryCreateEffectFromTemplate(_chocolateCreationFactory, _prefabs->chocolateCreation, std::move(data)) && *arrival)
    std::exchange(*arrival, {})();
}

void ChocolatePresentationHandler::SetFullAnimation(const board::Item& box, const board::ItemModel& chocolate) {
  board::EntityFacade* facade = box.GetEntityFacade();
  board::IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  if (!player) return;
  // The skin is set before the animation starts, so that it shows in this chocolate's look from
  // its first frame.
  player->SetSkin(chocolate.skin);
  player->TryPlay("full_1", {}, false, FullTrackIndex);
}

ChocolateBoxBorderController* ChocolatePresentationHandler::CreateBorder(const board::Item& box, board::Side side,
                                                                         bool isInteriorBorder) {
  // Null when no piece can be made; callers must be ready for that.
  ChocolateBoxBorderController* border = board::TryCreateEffect(_chocolateBoxBorderFactory);
  if (!border) return nullptr;
  auto* view = dynamic_cast<engine::Component*>(box.GetEntityFacade());
  // A box without a component view still gets its piece, which then keeps its current parent.
  border->Setup(view ? &view->transform() : nullptr, side, isInteriorBorder);
  return border;
}

void ChocolatePresentationHandler::SetBoxTimeScale(const board::Item& box, float timeScale) {
  board::EntityFacade* facade = box.GetEntityFacade();
  // Only this concrete player type is given the speed; for any other player, or none, the call
  // does nothing.
  if (auto* player = dynamic_cast<EntitySpineAnimationController*>(facade ? facade->entitySpineAnimationController
                                                                          : nullptr))
    player->SetTimeScale(timeScale);
}

void ChocolateBoxBorderController::Inject(di::Injector& in) { in(_layoutsConfig); }

void ChocolateBoxBorderController::Setup(engine::Transform* boxView, board::Side side, bool isInteriorBorder) {
  _isInterior = isInteriorBorder;
  if (spriteRenderer) spriteRenderer->sprite = isInteriorBorder ? interiorBorder : exteriorBorder;
  engine::Transform& self = transform();
  // Parenting comes before the scale, position and rotation below, since those are local values
  // measured against the parent.
  if (boxView) self.SetParent(boxView, false);
  self.SetLocalScale({1.0f, 1.0f, 1.0f});
  // Half the cell's height serves as the offset on both axes. A height of 1.2 gives 0.6, so a
  // Right piece sits at (0.6, 0) and a Bottom one at (0, -0.6). Without a config the cell counts
  // as 1 high, giving 0.5.
  const float h = (_layoutsConfig ? _layoutsConfig->SlotSize.y : 1.0f) * 0.5f;
  engine::Vector3 position{};
  float rotation = 0.0f;
  // Left and Right pieces stay as drawn, while Top and Bottom are turned a quarter to lie along
  // their edge.
  switch (side) {
    case board::Side::Right: position = {h, 0.0f, 0.0f}; break;
    case board::Side::Top: position = {0.0f, h, 0.0f}; rotation = 90.0f; break;
    case board::Side::Left: position = {-h, 0.0f, 0.0f}; break;
    case board::Side::Bottom: position = {0.0f, -h, 0.0f}; rotation = 90.0f; break;
    // Any other side leaves the piece unturned at the centre of the box.
    default: break;
  }
  self.SetLocalPosition(position);
  self.SetLocalRotation(rotation);
}

}  // namespace tilvane::board_view
