/*
 * Takes coloured lollipops off their pieces as hits come in and finishes off a piece that has lost
 * them all. A map from piece to remaining colours is filled from the level records at board
 * creation; Update then shrinks it from the hits that started in the frame. Each lollipop taken
 * goes to the goal tracker if there is one, and to the presentation handler either way. A piece's
 * entry is dropped with its last lollipop, so later hits on that piece find nothing to take.
 */
#include "board/mechanics/LollipopSystem.h"

#include <algorithm>

#include "app/services/Utils.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

void LollipopSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_lollipopsPresentationHandler)(_mechanicHitActivationSystem)(_targetManager);
}

void LollipopSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Lollipops);
  std::map<const Item*, std::vector<BeadColor>> forPresentation;
  for (const Region& region : _levelModel->regions)
    for (const LollipopsData& data : region.lollipopsData) {
      // The range test comes before the lookup, so a record with a coordinate off the board ends
      // as a null slot and is skipped below.
      Slot* slot = SlotContainer->IsInRange(data.coord.x, data.coord.y) ? (*SlotContainer)[data.coord] : nullptr;
      const Item* piece = slot && slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(ItemType::Lollipops) : nullptr;
      if (!piece) continue;
      // If two records name the same cell, the later one replaces the colours of the earlier.
      _lollipops[piece] = data.colors;
      forPresentation[piece] = data.colors;
    }
  _lollipopsPresentationHandler->Setup(forPresentation);
}

void LollipopSystem::Initialize() {
  GameplaySystem::Initialize();
  if (!_hitData) _hitData = &GetFrameData<HitData>();
  // The tracker is fetched in OnBoardCreationComplete, so the bones are set here only if that has
  // already run.
  if (_targetTracker) _lollipopsPresentationHandler->SetTargetBones(*_targetTracker);
}

std::vector<BeadColor> LollipopSystem::RemainingOf(const Item& piece) const {
  auto found = _lollipops.find(&piece);
  return found == _lollipops.end() ? std::vector<BeadColor>{} : found->second;
}

void LollipopSystem::Update(float) {
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item || !hit->Item->IsTypeOf({ItemType::Lollipops})) continue;
    Item& piece = *hit->Item;
    auto found = _lollipops.find(&piece);
    // Keeps an empty list away from the random pick below, and ignores hits on a piece that is
    // waiting for its finishing hit.
    if (found == _lollipops.end() || found->second.empty()) continue;
    std::vector<BeadColor>& colors = found->second;
    const bool byColor = hit->HitCause == HitCause::Match || hit->HitCause == HitCause::Rainbow;
    // A match or rainbow without a cause item, or whose cause has no model, gives None, which
    // takes nothing unless the list itself holds None.
    const BeadColor color = byColor ? (hit->CauseItem && hit->CauseItem->Model() ? hit->CauseItem->Model()->color
                                                                                 : BeadColor::None)
                                    : app::Utils::Random(colors);
    auto taken = std::find(colors.begin(), colors.end(), color);
    if (taken == colors.end()) continue;
    // One entry goes per hit: with two lollipops of the same colour, a match in that colour leaves
    // the other for a later hit.
    colors.erase(taken);
    if (_targetTracker) {
      // The goal count drops at once, while the pending gathering raised below stays until the
      // flight's callback lowers it again.
      _targetTracker->DecreaseRemainingTarget();
      ITargetCounter* goalIcon = _targetTracker->GetTargetPresentationController();
      if (goalIcon) goalIcon->IncreasePendingGatherings();
      _lollipopsPresentationHandler->PlayTargetAnimation(piece, color, [this, item = hit->Item, goalIcon] {
        _lollipopsPresentationHandler->ResetLayer(*item);
        if (goalIcon) goalIcon->DecreasePendingGatherings();
      });
    } else {
      _lollipopsPresentationHandler->PlayMatchAnimation(piece, color);
    }
    if (!colors.empty()) continue;
    // The layer goes to 0 now, ahead of the delayed hit on the cell.
    piece.ImplicitChangeLayer(0);
    ItemStack* stack = piece.Parent();
    if (Slot* slot = stack ? stack->ParentSlot() : nullptr)
      _mechanicHitActivationSystem->ActiveDelayedSlotHit(slot, FinishDelay);
    // Comes last because colors refers into this entry and is invalid once it is erased.
    _lollipops.erase(found);
  }
}

}  // namespace tilvane::board
