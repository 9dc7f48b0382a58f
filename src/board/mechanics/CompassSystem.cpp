/*
 * Judges hits on compasses, lowers their layers and turns their hands. Update decides whether
 * there is work; UpdateCompasses then runs the hits first and the turn second, so a hit is
 * compared with the side the player saw. TryHitCompass filters a hit by cause, direction and
 * repetition before HitCompass applies it. The hand's side lives in the compass list, filled when
 * the board is complete, while the layer stays on the item; a compass leaves the list with its
 * last layer.
 */
#include "board/mechanics/CompassSystem.h"

#include <algorithm>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/Int2.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/SideUtil.h"
#include "board/model/data/TargetItem.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

// Minus two steps make the quarter turn clockwise: a hand on Right goes to Bottom, and four calls
// bring it back to Right.
void CompassData::RotateCompass() { FacingSide = SideUtil::RotateSide(FacingSide, -2); }

bool CompassData::CanAcceptHit(std::int32_t layer, Side side) const {
  if (layer == 1) return side == FacingSide;
  if (layer == 2) return side == FacingSide || side == SideUtil::MirrorSide(FacingSide);
  return false;
}

namespace {

Item* CompassOn(const Slot& slot) {
  return slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(ItemType::Compass) : nullptr;
}

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

}  // namespace

void CompassSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_targetManager)(_boardStabilityHandler);
}

void CompassSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Compass);
}

void CompassSystem::OnBoardCreationComplete() {
  SetupCompassesAnimations();
  FindCompassesInBoard();
}

// A linear search that returns a pointer into the vector's own storage. Erasing a finished compass
// or refilling the list invalidates it, so fetch it anew after a hit instead of keeping it.
const CompassData* CompassSystem::DataOf(const Item& compass) const {
  for (const auto& [item, data] : _compasses)
    if (item.get() == &compass) return &data;
  return nullptr;
}

void CompassSystem::SetupCompassesAnimations() {
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    Item* compass = CompassOn(*slot);
    if (!compass) continue;
    _presentationHandler->PlayIdleHandAnimation(*compass, compass->Model()->layer, compass->Model()->direction);
    _presentationHandler->PlayIdleCompassAnimation(*compass, compass->Model()->layer);
  }
}

void CompassSystem::FindCompassesInBoard() {
  // Emptied first, so a second call does not list a compass twice. Each hand restarts from its
  // model's direction, which the turns made here never write back.
  _compasses.clear();
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (Item* compass = CompassOn(*slot))
      _compasses.emplace_back(compass->shared_from_this(), CompassData{compass->Model()->direction});
}

void CompassSystem::Update(float) {
  // Besides a new hit or move, a non-empty list of recent hits also leads into the walk, because
  // only UpdateCompasses can clear that list once the board has settled.
  if (!_hitData->ItemsStartedBeingHit.empty() || _userActionData->IsAnyActionDoneByUser() || _waitingForStableState ||
      !_recentlyHitCompasses.empty()) {
    UpdateCompasses();
    return;
  }
  // With no compass to turn, a move changes nothing here: only a hit can give it work.
  if (_compasses.empty()) SleepUntilChanged(_hitData->Writes());
}

void CompassSystem::UpdateCompasses() {
  for (std::size_t i = 0; i < _hitData->ItemsStartedBeingHit.size(); ++i) {
    // Only a hit on a compass is held and tried: the others would be turned away by the first question.
    const std::shared_ptr<ItemHitData>& listed = _hitData->ItemsStartedBeingHit[i];
    if (!listed || !listed->Item || !listed->Item->IsTypeOf({ItemType::Compass})) continue;
    // Held, as a hit may end the compass's life on the board.
    const std::shared_ptr<ItemHitData> hit = listed;
    TryHitCompass(*hit);
  }
  // Must stay below the hit loop: turning first would judge this move's matches against the next
  // side.
  if (_userActionData->IsAnyActionDoneByUser()) {
    _waitingForStableState = true;
    HandleCompassRotation();
  } else if (_waitingForStableState) {
    HandleCompassRotation();
  }
  // Clearing only on a settled board makes the one-layer limit cover the whole cascade of a move.
  // The stored raw pointers are compared and never followed.
  if (!_recentlyHitCompasses.empty() && _boardStabilityHandler->IsInStableWaitingState()) _recentlyHitCompasses.clear();
}

void CompassSystem::TryHitCompass(const ItemHitData& hit) {
  if (!hit.Item || !hit.Item->IsTypeOf({ItemType::Compass})) return;
  if (!IsCompassAffectedByHit(hit)) return;
  const bool alreadyHit = std::find(_recentlyHitCompasses.begin(), _recentlyHitCompasses.end(), hit.Item.get()) !=
                          _recentlyHitCompasses.end();
  // Example: a compass with two layers loses one to a match on its facing side. Another match
  // before the board settles is turned away here, but a GeneralHit still takes the last layer.
  if (alreadyHit && hit.HitCause != HitCause::GeneralHit) return;
  HitCompass(hit);
  _recentlyHitCompasses.push_back(hit.Item.get());
}

// Direction matters only to matches. Any other cause, and either kind of full hit, passes at once;
// a match with a hit type not named here does nothing.
bool CompassSystem::IsCompassAffectedByHit(const ItemHitData& hit) const {
  if (hit.HitCause != HitCause::Match || hit.HitType == HitType::FullHit || hit.HitType == HitType::MandatoryFullHit)
    return true;
  if (hit.HitType == HitType::Direct || hit.HitType == HitType::Side || hit.HitType == HitType::SideTouch)
    return IsFacingHitDirection(hit);
  return false;
}

bool CompassSystem::IsFacingHitDirection(const ItemHitData& hit) const {
  const CompassData* data = DataOf(*hit.Item);
  if (!data || !hit.CauseItem) return false;
  const Slot* causeSlot = SlotOf(*hit.CauseItem);
  const Slot* compassSlot = SlotOf(*hit.Item);
  if (!causeSlot || !compassSlot) return false;
  // The cause's cell goes first and the compass's second. Swapping them would mirror the side,
  // which shows only at one layer, since two layers accept the mirrored side as well.
  const Side side = Int2::RelativeSide(causeSlot->Coord, compassSlot->Coord);
  return side != Side::Null && data->CanAcceptHit(hit.Item->Layer(), side);
}

void CompassSystem::HitCompass(const ItemHitData& hit) {
  Item& compass = *hit.Item;
  if (compass.Layer() < 1) return;
  // The layer drops before the follow-up hit is requested, so whatever handles that hit already
  // sees the new value. The check above keeps the layer from going below zero.
  compass.SetLayer(compass.Layer() - 1);
  if (ItemStack* stack = compass.Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  if (compass.Layer() < 1) {
    // Removing the entry takes the compass out of later turns. The reference stays usable for the
    // flight below because the caller holds the hit, and with it the item.
    std::erase_if(_compasses, [&compass](const auto& entry) { return entry.first.get() == &compass; });
    if (!_targetTracker) return;
    _targetTracker->DecreaseRemainingTarget();
    ITargetCounter* display = _targetTracker->GetTargetPresentationController();
    // Raised before the flight starts and lowered by its callback, so the two calls pair up for
    // each collected compass. The goal's count itself drops at once, without waiting for the
    // flight.
    if (display) display->IncreasePendingGatherings();
    _presentationHandler->PlayToTargetAnimation(
        compass, [display] { if (display) display->DecreasePendingGatherings(); }, _targetTracker);
    return;
  }
  if (const CompassData* data = DataOf(compass))
    _presentationHandler->PlayIdleHandAnimation(compass, compass.Layer(), data->FacingSide);
}

void CompassSystem::HandleCompassRotation() {
  for (auto& [compass, data] : _compasses) {
    if (compass->Layer() == 0) continue;
    // The animation receives the side before the turn, so it must be started before RotateCompass
    // changes that side.
    _presentationHandler->PlayRotateAnimation(*compass, data.FacingSide);
    data.RotateCompass();
  }
  _waitingForStableState = false;
}

}  // namespace tilvane::board
