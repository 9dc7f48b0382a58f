/*
 * Pours oil around each jar destroyed in the frame and lowers the oil goal one frame later. Update
 * first pays out the count left by the previous frame, then scans the destroyed items and builds
 * the next one.
 */
#include "board/mechanics/OilJarSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/EntityCreationHandler.h"
#include "platform/core/Log.h"

namespace tilvane::board {

namespace {
// The jar's own cell, then Right, Top, Left, Bottom, TopRight, TopLeft, BottomLeft, BottomRight.
constexpr Int2 PourOffsets[] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
}  // namespace

void OilJarSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityCreationHandler)(_targetManager)(_items);
}

void OilJarSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Oil);
}

bool OilJarSystem::IsValidSlot(const Slot* slot) {
  // A null slot is refused here, which lets Update pass on lookups that found no cell.
  if (!slot || slot->HasTile(TileType::Oil)) return false;
  return !slot->CurrentItemStack || !slot->CurrentItemStack->BlockHitPropagationToSlot();
}

void OilJarSystem::Update(float) {
  if (_targetTracker)
    for (std::int32_t i = 0; i < _numberOfTargetsToDecrease; ++i) _targetTracker->DecreaseRemainingTarget();
  // Cleared even without an oil goal, so the count does not build up.
  _numberOfTargetsToDecrease = 0;

  // Walks by index because the jar's cell is looked up by the same position in the list.
  for (std::size_t i = 0; i < _hitData->DestroyedItems.size(); ++i) {
    const std::shared_ptr<Item>& destroyed = _hitData->DestroyedItems[i];
    if (!destroyed || !destroyed->Model() || destroyed->Model()->itemType != ItemType::OilJar) continue;
    const Slot* jarSlot = _hitData->DestroyedItemSlot(i);
    const TileModel* oil = _items->GetTileModelByType(TileType::Oil, 1, BeadColor::None);
    if (!oil) core::Log::Error("The catalogue has no one-layer oil tile: a broken oil jar pours none");
    for (Int2 offset : PourOffsets) {
      // A jar at (4, 4) with offset (-1, 1) pours on (3, 5).
      Slot* slot = jarSlot ? (*SlotContainer)[{jarSlot->Coord.x + offset.x, jarSlot->Coord.y + offset.y}] : nullptr;
      if (oil && IsValidSlot(slot)) _entityCreationHandler->CreateTile(*slot, *oil);
      // Counted outside the test above: two jars broken together lower the goal by 18, even if
      // some cells took no oil.
      ++_numberOfTargetsToDecrease;
    }
  }
}

}  // namespace tilvane::board
