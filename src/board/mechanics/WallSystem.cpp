/*
 * Reopens the border of each wall in this frame's destroyed attachments. The attachment supplies
 * only an id; the level's wall record with that id gives the two cells and the side of each that
 * the wall stood on. Swap blockage is refreshed through the blockage manager, then fall blockage
 * through the gravity system.
 */
#include "board/mechanics/WallSystem.h"

#include <algorithm>

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/HitData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/systems/GravityEffectSystem.h"

namespace tilvane::board {

void WallSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardBlockageManager)(_gravityEffectSystem)(_levelModel);
}

void WallSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void WallSystem::Update(float) {
  // Only a write of the hit record can give it work.
  if (_hitData->DestroyedSlotAttachments.empty()) return SleepUntilChanged(_hitData->Writes());
  UpdateBlockages();
}

void WallSystem::UpdateBlockages() {
  for (const std::shared_ptr<SlotAttachment>& attachment : _hitData->DestroyedSlotAttachments) {
    if (!attachment || !attachment->Model || attachment->Model->type != SlotAttachmentType::Wall) continue;
    const auto& walls = _levelModel->walls;
    const auto wall = std::find_if(walls.begin(), walls.end(),
                                   [&](const WallAttachmentModel& w) { return w.id == attachment->Model->id; });
    // A wall without a record in the level data is skipped, and a missing cell below does not stop
    // the update of the other one.
    if (wall == walls.end()) continue;
    Slot* first = (*SlotContainer)[wall->slot1Coord];
    Slot* second = (*SlotContainer)[wall->slot2Coord];
    if (first) _boardBlockageManager->UpdateWallBlockageFor(first, wall->slot1Side);
    if (second) _boardBlockageManager->UpdateWallBlockageFor(second, wall->slot2Side);
    // The straight incoming cell of either side is refreshed too, since the opened border can
    // change what falls out of it.
    for (Slot* slot : {first, second, first ? first->StraightIncomingSlot : nullptr,
                       second ? second->StraightIncomingSlot : nullptr})
      if (slot) _gravityEffectSystem->UpdatePhysicBlockageFor(slot);
  }
}

}  // namespace tilvane::board
