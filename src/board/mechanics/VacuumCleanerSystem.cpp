/*
 * Turns destroyed pieces into fill progress and full cleaners into timed drives along prebuilt
 * straight legs. Board creation builds the legs per region, and a region change picks the list
 * that Update works on. Update starts a collect effect for a destroyed piece; its callback reaches
 * Collect, which queues the cleaner once its count is used up. On a settled board
 * StartReadyCleaners moves queued cleaners to the active list and calls Drive, whose own callback
 * ends in Arrive. A cleaner's raw item address in the active list marks it as driving from just
 * before Drive until the end of Arrive.
 */
#include "board/mechanics/VacuumCleanerSystem.h"

#include <algorithm>
#include <cstdlib>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

// Counts cells along one axis only: a delta of (3, 0) gives 3 for a sideways direction and 0 for
// Top or Bottom. A Null direction falls to the x axis.
std::int32_t StepsAlong(Side direction, Int2 delta) {
  return direction == Side::Top || direction == Side::Bottom ? std::abs(delta.y) : std::abs(delta.x);
}

}  // namespace

void VacuumCleanerSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_generalHitActivationSystem)(_mechanicHitActivationSystem)(_boardStabilityHandler)(
      _parameters)(_levelModel);
}

void VacuumCleanerSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
}

// Origin is left out of the swept cells and destination is the last of them. From (2, 5) to (5, 5)
// the distance is 3 and the cells are (3, 5), (4, 5) and (5, 5).
std::shared_ptr<VacuumCleanerSystem::LegData> VacuumCleanerSystem::MakeLeg(const std::shared_ptr<Item>& cleaner,
                                                                            Slot& origin, Slot& destination,
                                                                            std::int32_t fillAmount) const {
  auto leg = std::make_shared<LegData>();
  leg->CleanerItem = cleaner;
  leg->OriginSlot = &origin;
  leg->DestinationSlot = &destination;
  leg->RemainingAmount = fillAmount;
  const Int2 delta = destination.Coord - origin.Coord;
  leg->Direction = SideUtil::GetDirection(delta);
  leg->Distance = StepsAlong(leg->Direction, delta);
  // Without a direction there is no step to walk, so the leg is returned with no cells to hit.
  if (leg->Direction == Side::Null) return leg;
  const Int2 step = SideUtil::ToInt2(leg->Direction);
  Int2 at = origin.Coord;
  for (std::int32_t i = 0; i < leg->Distance; ++i) {
    at = at + step;
    // Coordinates without a cell are skipped, so the list can be shorter than the distance.
    if (Slot* slot = (*SlotContainer)[at]) leg->SlotsToHit.push_back(slot);
  }
  return leg;
}

void VacuumCleanerSystem::OnBoardCreationComplete() {
  _regionToCleaners.clear();
  for (const Region& region : _levelModel->regions) {
    // The key is the address of the region inside the level model, so OnRegionChange finds the
    // list only when it is given that same object, not a copy.
    std::vector<std::shared_ptr<CleanerData>>& cleaners = _regionToCleaners[&region];
    for (const VacuumCleanerData& entry : region.vacuumCleanersData) {
      Slot* slot = (*SlotContainer)[entry.coord];
      Item* item = slot && slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(ItemType::VacuumCleaner) : nullptr;
      if (!item) continue;  // the level checker reports a record without its cleaner
      auto cleaner = std::make_shared<CleanerData>();
      cleaner->Item = item->shared_from_this();
      cleaner->Color = entry.color;
      Slot* origin = slot;
      for (const VacuumCleanerDestination& destination : entry.destinations) {
        Slot* to = (*SlotContainer)[destination.coord];
        // A destination without a cell is dropped and origin stays put, so the next leg starts
        // from the last cell that exists.
        if (!to) continue;
        cleaner->Destinations.push_back(MakeLeg(cleaner->Item, *origin, *to, destination.fillAmount));
        origin = to;
      }
      if (cleaner->Destinations.empty()) continue;
      cleaner->CurrentDestination = cleaner->Destinations.front();
      cleaners.push_back(std::move(cleaner));
    }
  }
  for (const Region& region : _levelModel->regions)
    for (const std::shared_ptr<CleanerData>& cleaner : _regionToCleaners[&region]) {
      _presentationHandler->SetupCleanerAnimation(*cleaner);
      _cleanersEffects[cleaner->Item.get()] =
          _presentationHandler->HighlightDestination(*cleaner->CurrentDestination->DestinationSlot, {});
    }
  // A region set before the board was built found no cleaners; selecting it again fills the
  // working list.
  if (_currentRegion) OnRegionChange(_currentRegion);
}

void VacuumCleanerSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  _currentRegion = region;
  auto found = _regionToCleaners.find(region);
  // The list is copied, so Arrive removes a finished cleaner from the working list only, while the
  // cleaner records themselves stay shared with the map.
  _cleaners = found == _regionToCleaners.end() ? std::vector<std::shared_ptr<CleanerData>>{} : found->second;
}

bool VacuumCleanerSystem::IsDriving(const Item& cleaner) const {
  return std::find(_activeCleaners.begin(), _activeCleaners.end(), &cleaner) != _activeCleaners.end();
}

bool VacuumCleanerSystem::IsReady(const CleanerData& cleaner) const {
  return std::any_of(_readyToGoCleaners.begin(), _readyToGoCleaners.end(),
                     [&](const std::shared_ptr<CleanerData>& ready) { return ready.get() == &cleaner; });
}

void VacuumCleanerSystem::Update(float) {
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems) {
    if (!destroyed || !destroyed->Model()) continue;
    const BeadColor color = destroyed->Model()->color;
    auto first = std::find_if(_cleaners.begin(), _cleaners.end(),
                              [color](const std::shared_ptr<CleanerData>& c) { return c->Color == color; });
    // A piece is not passed on to a second cleaner of the same colour while the first one drives;
    // it is simply not collected.
    if (first == _cleaners.end() || IsDriving(*(*first)->Item)) continue;
    // Nothing is counted here: the count goes down when the effect calls back, which may be after
    // the cleaner has become ready or set off.
    _presentationHandler->ShowCollectItemEffect(*destroyed, *first,
                                                [this](std::shared_ptr<CleanerData> cleaner) { Collect(cleaner); });
  }

  if (_userActionData->IsAnyActionDoneByUser() || !_boardStabilityHandler->WasStableInLastFrame())
    _waitingForStableState = true;
  if (!_waitingForStableState) return;
  if (_boardStabilityHandler->IsInStableWaitingState()) StartReadyCleaners();
}

void VacuumCleanerSystem::Collect(const std::shared_ptr<CleanerData>& cleaner) {
  if (!cleaner->CurrentDestination) return;
  // A ready cleaner takes no more off its count, which also keeps it from being queued twice.
  if (!IsReady(*cleaner)) {
    // Pieces that arrive during a drive count against the leg being driven and are lost for the next one.
    if (cleaner->CurrentDestination->RemainingAmount-- == 1) _readyToGoCleaners.push_back(cleaner);
  }
  _presentationHandler->UpdateFillAmount(*cleaner);
}

void VacuumCleanerSystem::StartReadyCleaners() {
  // Works on a copy because the loop erases from the queue it would otherwise be walking.
  const std::vector<std::shared_ptr<CleanerData>> ready = _readyToGoCleaners;
  for (const std::shared_ptr<CleanerData>& cleaner : ready) {
    if (IsDriving(*cleaner->Item)) continue;
    // Drive locks its cells at once, so a cleaner started earlier in this same loop already holds
    // back a later one here. The one held back stays in the queue.
    if (cleaner->CurrentDestination->OriginSlot->IsLockedBy(LockCause::VacuumCleaner)) continue;
    _activeCleaners.push_back(cleaner->Item.get());
    std::erase(_readyToGoCleaners, cleaner);
    Drive(cleaner);
  }
}

void VacuumCleanerSystem::Drive(const std::shared_ptr<CleanerData>& cleaner) {
  const std::shared_ptr<LegData> leg = cleaner->CurrentDestination;
  _presentationHandler->MoveCleanerToDestination(
      leg, [this, cleaner](std::shared_ptr<LegData> driven) { Arrive(cleaner, driven); });
  leg->OriginSlot->FullyLock(LockCause::VacuumCleaner);
  for (Slot* slot : leg->SlotsToHit) {
    slot->FullyLock(LockCause::VacuumCleaner);
    // The delay follows the distance from the origin, not the index in the list, so hits keep pace
    // with the cleaner across gaps. At 0.2 per cell, the cell three steps away is hit after 0.6
    // even if the second cell is missing.
    const float delay = _parameters->vacuumCleanerMoveDurationPerSlot *
                        static_cast<float>(StepsAlong(leg->Direction, slot->Coord - leg->OriginSlot->Coord));
    _generalHitActivationSystem->ActiveDelayedTilesMandatoryFullHit(slot, delay);
    if (slot->HasAnyItem())
      _generalHitActivationSystem->ActiveDelayedItemStackMandatoryFullHit(slot->CurrentItemStack, delay);
  }
}

void VacuumCleanerSystem::Arrive(const std::shared_ptr<CleanerData>& cleaner, const std::shared_ptr<LegData>& leg) {
  Slot& origin = *leg->OriginSlot;
  Slot& destination = *leg->DestinationSlot;
  if (ItemStack* stack = cleaner->Item->Parent()) {
    // This reference keeps the stack alive between leaving the origin and being placed at the
    // destination.
    std::shared_ptr<ItemStack> moving = stack->shared_from_this();
    // The origin is emptied only if it still holds this stack; anything else standing there is
    // left alone.
    if (origin.CurrentItemStack == moving) origin.SetCurrentItemStack(nullptr);
    destination.SetCurrentItemStack(moving);
    moving->Position = destination.Position;
  }
  origin.FullyUnlock();
  for (Slot* slot : leg->SlotsToHit) slot->FullyUnlock();

  if (auto effect = _cleanersEffects.find(cleaner->Item.get()); effect != _cleanersEffects.end()) {
    if (effect->second) effect->second->Destroy();
    _cleanersEffects.erase(effect);
  }
  // The finished leg is the front one; the next leg starts where this one ended, as the legs were
  // chained at board creation.
  if (!cleaner->Destinations.empty()) cleaner->Destinations.erase(cleaner->Destinations.begin());
  if (!cleaner->Destinations.empty()) {
    cleaner->CurrentDestination = cleaner->Destinations.front();
    if (cleaner->Destinations.size() > 1)
      _cleanersEffects[cleaner->Item.get()] =
          _presentationHandler->HighlightDestination(*cleaner->CurrentDestination->DestinationSlot, {});
  } else {
    std::erase(_cleaners, cleaner);
    // The cleaner's stack was placed on the destination above, so a hit on that cell reaches it.
    _mechanicHitActivationSystem->ActiveSlotHit(&destination);
    _presentationHandler->OnItemDestruction(*cleaner);
  }
  std::erase(_activeCleaners, cleaner->Item.get());
  // A cleaner that has finished, or whose region is no longer the current one, is not in the
  // working list and gets no new presentation.
  if (std::find(_cleaners.begin(), _cleaners.end(), cleaner) != _cleaners.end())
    _presentationHandler->SetupCleanerPresentation(*cleaner);
}

}  // namespace tilvane::board
