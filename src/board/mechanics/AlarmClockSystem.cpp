/*
 * Keeps a list of the current region's clocks and turns player actions into countdown steps.
 * OnRegionChange rebuilds the list; Update drops destroyed clocks, remembers an action in
 * _waitingForClocksAction until the board is stable, then lowers the counts and rings clocks at 0.
 * Continuing after a loss comes in through the event subscribed in Initialize and works on the
 * same list.
 */
#include "board/mechanics/AlarmClockSystem.h"

#include <algorithm>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"

namespace tilvane::board {

namespace {

// Null without a facade or when its strategy is no alarm view; callers then skip the animation,
// but the countdown and the alarm flag work as usual.
IAlarmClockView* StrategyOf(const Item& clock) {
  return clock.Facade ? dynamic_cast<IAlarmClockView*>(clock.Facade->Strategy) : nullptr;
}

void SetViewSortingOrder(const Item& clock, std::int32_t order) {
  if (clock.Facade && clock.Facade->entitySpineAnimationController)
    clock.Facade->entitySpineAnimationController->ChangeSortingOrder(order);
}

}  // namespace

void AlarmClockSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler);
}

void AlarmClockSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  _levelEndingData = &GetSessionData<LevelEndingData>();
  _playAfterLose = _levelEndingData->OnPlayAfterLose.Subscribe([this] { OnExtraMoveBought(); });
}

void AlarmClockSystem::OnRegionChange(const Region*) {
  _clocks.clear();
  for (Slot* slot : *Slots)
    if (slot->CurrentItemStack && slot->CurrentItemStack->GetItemOfParentType(ItemType::AlarmClock))
      if (Item* clock = slot->CurrentItemStack->GetColoredItem()) _clocks.push_back(clock->shared_from_this());
}

void AlarmClockSystem::Update(float) {
  // Done before counting, so a clock destroyed by the move neither counts down nor rings.
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems)
    if (destroyed && destroyed->IsParentTypeOf({ItemType::AlarmClock}))
      std::erase(_clocks, destroyed);
  // The flag holds one pending step, however many actions arrive before the board settles. A clock
  // at 1 stays at 1 while the board is unstable; the first stable frame takes it to 0 and rings it
  // in the same update.
  if (_userActionData->IsAnyActionDoneByUser()) {
    _waitingForClocksAction = true;
  } else if (!_waitingForClocksAction) {
    TryExplodeClocks();
    return;
  }
  if (_boardStabilityHandler->IsInStableWaitingState()) DecrementClocksLayer();
  TryExplodeClocks();
}

void AlarmClockSystem::DecrementClocksLayer() {
  _waitingForClocksAction = false;
  // Stops at 0, because the ringing and rewinding code tests for exactly 0.
  for (const std::shared_ptr<Item>& clock : _clocks)
    if (clock->SecondaryLayer() > 0) clock->SetSecondaryLayer(clock->SecondaryLayer() - 1);
}

void AlarmClockSystem::TryExplodeClocks() {
  for (const std::shared_ptr<Item>& clock : _clocks) {
    if (clock->SecondaryLayer() != 0) continue;
    _levelEndingData->IsAnyClockAlarming = true;
    if (IAlarmClockView* strategy = StrategyOf(*clock)) strategy->PlayAlarmAnimation();
    SetViewSortingOrder(*clock, AlarmSortingOrder);
  }
}

void AlarmClockSystem::OnExtraMoveBought() {
  _levelEndingData->IsAnyClockAlarming = false;
  for (const std::shared_ptr<Item>& clock : _clocks) {
    if (clock->SecondaryLayer() != 0) continue;
    // Without the rewind, the next Update would find 0 again and set the alarm flag just cleared.
    // Clocks above 0 keep their count: one at 3 stays at 3.
    clock->SetSecondaryLayer(CountdownAfterExtraMoves);
    if (IAlarmClockView* strategy = StrategyOf(*clock)) strategy->StopAlarmAnimation(*clock->Model());
    SetViewSortingOrder(*clock, clock->Model()->visualSortingOrder);
  }
}

}  // namespace tilvane::board
