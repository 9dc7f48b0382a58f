/*
 * Reads the board around a pot and passes the result to the FlowerPotController in that pot's
 * view. A missing pot, view or controller ends the call quietly.
 */
#include "board_view/FlowerPotPresentationHandler.h"

#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/FlowerPotController.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {
namespace {

const board::Item* PotOn(const board::Slot* slot) {
  return slot && slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(board::ItemType::FlowerPot) : nullptr;
}

FlowerPotController* ControllerOf(const board::Item& pot) {
  auto* view = dynamic_cast<engine::Component*>(pot.GetEntityFacade());
  return view ? view->gameObject().GetComponentInChildren<FlowerPotController>(true) : nullptr;
}

}  // namespace

// Without a pot or its model the result stays all false, which means a pot standing alone.
FlowerPotPresentationHandler::Neighbours FlowerPotPresentationHandler::NeighboursOf(const board::Slot& slot) {
  Neighbours neighbours;
  const board::Item* pot = PotOn(&slot);
  if (!pot || !pot->Model()) return neighbours;
  const auto sameSkin = [&](board::Side side) {
    board::Slot* near = nullptr;
    // At the board's edge the lookup leaves near null, and PotOn turns that into "no pot".
    slot.AdjacentSlots.TryGetValue(side, near);
    const board::Item* other = PotOn(near);
    return other && other->Model() && other->Model()->skin == pot->Model()->skin;
  };
  neighbours.right = sameSkin(board::Side::Right);
  neighbours.left = sameSkin(board::Side::Left);
  neighbours.top = sameSkin(board::Side::Top);
  return neighbours;
}

// Only this cell's pot is redrawn; a neighbour whose surroundings changed needs its own call.
void FlowerPotPresentationHandler::SetupItemBackground(const board::Slot& slot) {
  const board::Item* pot = PotOn(&slot);
  FlowerPotController* controller = pot ? ControllerOf(*pot) : nullptr;
  if (!controller) return;
  const Neighbours n = NeighboursOf(slot);
  controller->SetupBackground(n.right, n.left, n.top);
}

// Works from the piece and not the cell, so it does not depend on the pot still being in its slot.
void FlowerPotPresentationHandler::DestroyItemBackground(const board::Item& pot) {
  if (FlowerPotController* controller = ControllerOf(pot)) controller->DestroyBackground();
}

}  // namespace tilvane::board_view
