/*
 * Counts the distinct items that enter a zone and reports fill, completion and losses to the level
 * data. Totals are known only once the level's item counting is done; entries before that are
 * collected, but completion waits until SetTotals catches up on them. RegisterEnteredItem is the
 * one way into the item sets, reached from the zone's own trigger or from a
 * DisappearZoneController. Update settles the losses that depend on a stay time.
 */
#include "side_games/pin_puzzle/ZoneController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "side_games/pin_puzzle/BombController.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/LevelData.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

bool AnyMatches(const std::vector<ItemSpecs>& specs, ItemState state) {
  return std::any_of(specs.begin(), specs.end(), [&](const ItemSpecs& s) { return s.Matches(state); });
}

}  // namespace

void ZoneController::Start() {
  LevelData& level = *Context().levelData;
  if (level.IsItemCountingDone()) {
    SetTotals();
    return;
  }
  ShowPercentage();
  // Detaches itself when called; the zeroed handler then tells OnDestroy that nothing is left to
  // remove.
  _countingDoneHandler = level.OnItemCountingDone.Add([this] {
    Context().levelData->OnItemCountingDone.Remove(_countingDoneHandler);
    _countingDoneHandler = 0;
    SetTotals();
  });
}

void ZoneController::OnDestroy() {
  if (_countingDoneHandler != 0) Context().levelData->OnItemCountingDone.Remove(_countingDoneHandler);
}

void ZoneController::SetTotals() {
  const LevelData& level = *Context().levelData;
  // A set, because several specs may share a type: two specs for one type with 10 items on the
  // level must give 10, not 20.
  std::set<ItemType> targetKinds;
  for (const ItemSpecs& piece : targetItems) targetKinds.insert(piece.itemType);
  _totalTargetItemsCount = 0;
  for (ItemType kind : targetKinds) _totalTargetItemsCount += level.GetItemTypeCount(kind);
  _totalLoseItemsCount = 0;
  for (ItemType kind : level.GetItemTypes()) {
    const bool other = loseOnOtherItemEnter && !targetKinds.count(kind);
    const bool listed = std::any_of(loseItems.begin(), loseItems.end(), [&](const ItemSpecs& s) { return s.itemType == kind; });
    if (other || listed) _totalLoseItemsCount += level.GetItemTypeCount(kind);
  }
  // Must be set before UpdateFillStatus, since completion is refused while it is false. With no
  // target items the fraction is 1, so the zone can complete right here.
  _isTotalTargetItemsCountSet = true;
  ShowPercentage();
  UpdateFillStatus();
}

float ZoneController::GetFilledFraction() const {
  if (_totalTargetItemsCount == 0) return 1.0f;
  return static_cast<float>(_filledTargetItems.size()) / static_cast<float>(_totalTargetItemsCount);
}

int ZoneController::GetFilledPercentage() const {
  const float fraction = GetFilledFraction();
  if (requiredTargetFraction <= 0.0f) return static_cast<int>(fraction * 100.0f);
  // Progress relative to the required share, truncated: with 0.5 required, 1 item of 4 gives 50,
  // and 3 of 4 give 150, capped at 100.
  return std::min(100, static_cast<int>(fraction / requiredTargetFraction * 100.0f));
}

float ZoneController::GetLoseFraction() const {
  // Without a total to divide by, one entered lose item already counts as the full share.
  if (_totalLoseItemsCount == 0) return _filledLoseItems.empty() ? 0.0f : 1.0f;
  return static_cast<float>(_filledLoseItems.size()) / static_cast<float>(_totalLoseItemsCount);
}

void ZoneController::ShowPercentage() { _percentageText = std::to_string(GetFilledPercentage()) + "%"; }

void ZoneController::UpdateFillStatus() {
  Context().levelData->ReportZoneFill(*this);
  OnTargetItemFill(FilledTargetItemsCount());
  if (_isFillCompletedEventFired || !IsTargetItemFillCompleted()) return;
  // Latched before the event goes out, so neither a nested nor a later entry completes the zone
  // twice.
  _isFillCompletedEventFired = true;
  OnTargetItemFillCompleted();
  Context().levelData->ReportZoneFillCompleted(*this);
  ++_filledAnimationPlays;
}

void ZoneController::RegisterEnteredItem(ItemController& item) {
  const ItemState state = ItemState{item.GetItemType(), item.State()};
  if (AnyMatches(targetItems, state)) {
    // An item that re-enters is already in the set and causes no new report.
    if (_filledTargetItems.insert(&item).second) {
      ShowPercentage();
      UpdateFillStatus();
    }
    return;
  }
  // An item of a target type in a state that matches no spec also gets here, and is a lose item if
  // loseOnOtherItemEnter is set.
  if (!loseOnOtherItemEnter && !AnyMatches(loseItems, state)) return;
  _filledLoseItems.insert(&item);
  if (loseItemsStayDuration > 0.0f) {
    _loseOnStayItems.insert(&item);
    _shouldLoseOnStay = true;
    // All waiting items share one deadline, pushed back by each lose entry: with a duration of 2,
    // entries at 0 and 1.5 are checked at 3.5. requiredLoseFraction plays no part on this path.
    _loseOnStayTime = core::Time::CurrentTime() + loseItemsStayDuration;
    return;
  }
  if (GetLoseFraction() >= requiredLoseFraction) Context().levelData->Lose();
}

void ZoneController::Update() {
  if (!_shouldLoseOnStay || core::Time::CurrentTime() < _loseOnStayTime) return;
  _shouldLoseOnStay = false;
  if (area != nullptr) {
    std::vector<physics::Collider*> overlapping;
    area->Overlap(overlapping);
    // One waiting item still overlapping is enough to lose; if none is, the waiting list is
    // emptied below.
    for (physics::Collider* collider : overlapping)
      if (auto* item = LevelPhysics::Find<ItemController>(*collider); item && _loseOnStayItems.count(item)) {
        Context().levelData->Lose();
        return;
      }
  }
  _loseOnStayItems.clear();
}

void ZoneController::OnTriggerEnter2D(physics::Collider&, physics::Collider& other) {
  if (auto* item = LevelPhysics::Find<ItemController>(other)) {
    RegisterEnteredItem(*item);
  } else if (LevelPhysics::Find<BombController>(other) != nullptr) {
    if (loseOnBombEnter) Context().levelData->Lose();
  }
}

void DisappearZoneController::OnTriggerEnter2D(physics::Collider&, physics::Collider& other) {
  auto* item = LevelPhysics::Find<ItemController>(other);
  if (item == nullptr) return;
  if (zoneController != nullptr) zoneController->RegisterEnteredItem(*item);
  item->gameObject().SetActive(false);
}

}  // namespace tilvane::side_games::pin_puzzle
