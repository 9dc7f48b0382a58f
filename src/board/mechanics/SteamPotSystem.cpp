/*
 * A region change collects the pots, and a user action raises a flag that lasts across frames
 * until the board has settled. Then each pot above layer one adds steam to one neighbouring cell
 * and the flag drops. Several actions made before the board settles therefore lead to a single
 * spread.
 */
#include "board/mechanics/SteamPotSystem.h"

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/EntityCreationHandler.h"

namespace tilvane::board {

namespace {

// The order is the priority: the search starts at Right and goes round counter-clockwise.
constexpr Side EightSides[] = {Side::Right, Side::TopRight, Side::Top,    Side::TopLeft,
                               Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};

}  // namespace

void SteamPotSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler)(_entityCreationHandler)(_items);
}

void SteamPotSystem::Initialize() {
  GameplaySystem::Initialize();
  _userActionData = &GetFrameData<UserActionData>();
}

void SteamPotSystem::OnRegionChange(const Region*) {
  // The list is rebuilt for each region and shares ownership, so a pot destroyed meanwhile can
  // still be read; once it has no parent stack it finds no target.
  _steamPots.clear();
  for (Slot* slot : *Slots)
    if (slot->CurrentItemStack)
      if (Item* pot = slot->CurrentItemStack->GetItem(ItemType::SteamPot)) _steamPots.push_back(pot->shared_from_this());
}

void SteamPotSystem::Update(float) {
  if (_userActionData->IsAnyActionDoneByUser())
    _waitingForBoardStability = true;
  else if (!_waitingForBoardStability)
    return;
  if (!_boardStabilityHandler->IsInStableWaitingState()) return;
  TrySpreadSteams();
  _waitingForBoardStability = false;
}

void SteamPotSystem::TrySpreadSteams() {
  for (const std::shared_ptr<Item>& pot : _steamPots)
    if (pot->Layer() > 1) SpreadSteam(*pot);
}

// A cell without steam wins at once, even over one-layer steam seen earlier. With one layer at
// Right, two at TopRight and none at Top, the answer is Top; were Top covered too and no other
// side bare, it would be Right. Cells with thicker steam are never chosen, and an empty result
// means there is nowhere to spread.
SteamPotSystem::SpreadTarget SteamPotSystem::GetSlotToSpread(const Item& pot) const {
  const ItemStack* stack = pot.Parent();
  const Slot* potSlot = stack ? stack->ParentSlot() : nullptr;
  if (!potSlot) return {};
  SpreadTarget thin;
  for (Side side : EightSides) {
    Slot* neighbour = nullptr;
    if (!potSlot->AdjacentSlots.TryGetValue(side, neighbour) || !neighbour) continue;
    Tile* steam = neighbour->GetTile(TileType::Steam);
    if (!steam) return {neighbour, nullptr};
    if (steam->Layer() == 1 && !thin.slot) thin = {neighbour, steam};
  }
  return thin;
}

void SteamPotSystem::SpreadSteam(Item& pot) {
  const SpreadTarget target = GetSlotToSpread(pot);
  if (!target.slot) return;
  std::int32_t layer = 1;
  if (target.thinSteam) {
    // Steam thickens by replacement: the one-layer tile goes first, then a two-layer one is
    // created in its cell. The pointer to the old tile is not used after this.
    _entityCreationHandler->DestroyTile(*target.thinSteam);
    layer = 2;
  }
  if (const TileModel* model = _items->GetTileModelByType(TileType::Steam, layer, BeadColor::None))
    _entityCreationHandler->CreateTile(*target.slot, *model);
  if (pot.Facade && pot.Facade->entitySpineAnimationController)
    pot.Facade->entitySpineAnimationController->TryPlay("action", {}, false, 1);
}

}  // namespace tilvane::board
