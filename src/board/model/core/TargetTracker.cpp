/*
 * Keeps two parallel sets of counts, for the plain and the implicit amounts, each split into a
 * level-wide part, one part per region and a total. A gathering goes to the part of the region
 * that is current at that moment, or to the level-wide part when that region has none. The answers
 * compare gathered with asked amounts, part by part. Whatever alters a count or the lock must call
 * Changed, because session::TrackedTargetAnswer keeps its old answer until that counter moves.
 */
#include "board/model/core/TargetTracker.h"

#include <algorithm>

#include "board/model/core/EncouragementData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/entities/Entity.h"

namespace tilvane::board {

namespace {

bool Contains(const std::vector<TargetItem>& list, TargetItem type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

void AddTo(std::int32_t amount, std::int32_t regionIndex, std::int32_t& nonRegion,
           std::map<std::int32_t, std::int32_t>& amounts, std::map<std::int32_t, std::int32_t>& gathered,
           std::int32_t& total) {
  if (regionIndex == -1) {
    nonRegion += amount;
  } else {
    // The gathered map has exactly the keys of the amount map.
    amounts.try_emplace(regionIndex, 0);
    // An amount of 0 makes the keys too, and from then on gatherings in that region go to its own
    // part instead of the level-wide one.
    gathered.try_emplace(regionIndex, 0);
    amounts[regionIndex] += amount;
  }
  total += amount;
}

// A surplus in one part does not help another: with 5 asked in each of two regions, 6 and 4
// gathered is not reached. With no region parts, the level-wide part alone decides.
bool AllPartsReached(const std::map<std::int32_t, std::int32_t>& amounts,
                     const std::map<std::int32_t, std::int32_t>& gathered, std::int32_t nonRegionAmount,
                     std::int32_t nonRegionGathered) {
  for (const auto& [region, count] : gathered) {
    auto it = amounts.find(region);
    if (it != amounts.end() && count < it->second) return false;
  }
  return nonRegionGathered >= nonRegionAmount;
}

std::int32_t ValueOr0(const std::map<std::int32_t, std::int32_t>& map, std::int32_t key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

}  // namespace

// Keeps pointers into three session records, which therefore have to outlive the tracker.
TargetTracker::TargetTracker(TargetItem type, TargetCategory category, SessionDataContainer& sessionDataContainer)
    : Type(type),
      Category(category),
      _levelData(&sessionDataContainer.GetData<LevelData>()),
      _encouragementData(&sessionDataContainer.GetData<EncouragementData>()),
      _levelChanges(&sessionDataContainer.GetData<session::TargetData>().Changes) {
  // A new goal is a change of the level's goals.
  Changed();
}

void TargetTracker::AddAmount(std::int32_t amount, std::int32_t regionIndex) {
  Changed();
  AddTo(amount, regionIndex, _nonRegionSpecificAmount, _regionIndexToAmount, _regionIndexToGatheredAmount,
        _totalAmount);
}

void TargetTracker::AddImplicitAmount(std::int32_t amount, std::int32_t regionIndex) {
  Changed();
  AddTo(amount, regionIndex, _nonRegionSpecificImplicitAmount, _regionIndexToImplicitAmount,
        _regionIndexToGatheredImplicitAmount, _totalImplicitAmount);
}

bool TargetTracker::IsPaperPlaneTarget(const Entity& entity) const {
  const EntityModel* model = entity.GetEntityModel();
  return model && Contains(model->relatedPaperPlaneTargets, Type);
}

// A locked goal counts as unreached, so pieces destroyed during a lock are still counted past the
// amount: 5 of 5 becomes 6.
void TargetTracker::TrackDestruction(const Entity& entity) {
  const EntityModel* model = entity.GetEntityModel();
  // The kind first: it is the cheaper question, and neither has a side effect.
  if (model && IsTarget(*model) && !IsTargetReached()) DecreaseRemainingTarget();
}

void TargetTracker::TrackGeneration(const Entity& entity) {
  const EntityModel* model = entity.GetEntityModel();
  if (!model || !model->doesGenerationAffectTargetAmount || !IsTarget(*model)) return;
  if (model->isGenerationBasedTargetObject)
    DecreaseRemainingTarget();
  else
    IncreaseRemainingTarget();
}

void TargetTracker::DecreaseRemainingTarget() {
  // The count changes before the event, so listeners read the new value; CollectedTargets,
  // however, goes up only after they have run.
  ChangeGatheredAmount(1);
  OnGatheredAmountIncreasedEvent.Invoke();
  ++_encouragementData->CollectedTargets;
  if (Type == TargetItem::Hotdog) ++_encouragementData->CollectedDropDowns;
}

void TargetTracker::IncreaseRemainingTarget() {
  // There is no floor at zero. With 10 asked and 0 gathered, one generated piece gives -1 gathered
  // and 11 remaining.
  ChangeGatheredAmount(-1);
  OnGatheredAmountDecreasedEvent.Invoke();
}

void TargetTracker::DecreaseRemainingImplicitTarget() {
  // Stops once all implicit parts are reached. The lock plays no role here and no event is raised.
  if (!IsImplicitTargetReached()) ChangeImplicitGatheredAmount(1);
}

void TargetTracker::SetTargetCheckingLock(bool locked) {
  // Setting the same state again is no change, so answers already worked out stay valid.
  if (_lockTargetChecking == locked) return;
  _lockTargetChecking = locked;
  Changed();
}

std::int32_t TargetTracker::CurrentRegionIndex() const { return _levelData->CurrentRegionIndex; }

void TargetTracker::ChangeGatheredAmount(std::int32_t delta) {
  Changed();
  // Looks the region up without creating it; a new key here would have no amount beside it and
  // would draw gatherings away from the level-wide part.
  auto it = _regionIndexToGatheredAmount.find(CurrentRegionIndex());
  if (it != _regionIndexToGatheredAmount.end())
    it->second += delta;
  else
    _nonRegionSpecificGatheredAmount += delta;
  _totalGathered += delta;
}

void TargetTracker::ChangeImplicitGatheredAmount(std::int32_t delta) {
  Changed();
  auto it = _regionIndexToGatheredImplicitAmount.find(CurrentRegionIndex());
  if (it != _regionIndexToGatheredImplicitAmount.end())
    it->second += delta;
  else
    _nonRegionSpecificGatheredImplicitAmount += delta;
  _totalImplicitGathered += delta;
}

bool TargetTracker::IsTargetReached() const {
  if (_lockTargetChecking) return false;
  // Equal totals are enough, whatever the parts say. When more was gathered than asked, such as 11
  // of 10, this test fails and the parts decide.
  if (_totalAmount == _totalGathered) return true;
  return AllPartsReached(_regionIndexToAmount, _regionIndexToGatheredAmount, _nonRegionSpecificAmount,
                         _nonRegionSpecificGatheredAmount);
}

// Judges only the part that gatherings currently go to, and ignores the lock. With 5 asked and 3
// gathered, 2 pending pieces make it true.
bool TargetTracker::IsTargetReached(std::int32_t pendings) const {
  const std::int32_t region = CurrentRegionIndex();
  if (_regionIndexToAmount.count(region) != 0) return pendings + GetTotalGatheredByRegion() >= GetTotalAmountByRegion();
  return pendings + _nonRegionSpecificGatheredAmount >= _nonRegionSpecificAmount;
}

// Unlike the plain goal, this compares no totals: each part has to be complete by itself.
bool TargetTracker::IsImplicitTargetReached() const {
  return AllPartsReached(_regionIndexToImplicitAmount, _regionIndexToGatheredImplicitAmount,
                         _nonRegionSpecificImplicitAmount, _nonRegionSpecificGatheredImplicitAmount);
}

bool TargetTracker::IsCurrentRegionTargetReached() const {
  // A region without a part of its own has nothing left to do, even if the level-wide part is
  // still open.
  if (_regionIndexToGatheredAmount.count(CurrentRegionIndex()) == 0) return true;
  return GetTotalGatheredByRegion() >= GetTotalAmountByRegion();
}

bool TargetTracker::IsCurrentRegionImplicitTargetReached() const {
  if (_regionIndexToGatheredImplicitAmount.count(CurrentRegionIndex()) == 0) return true;
  return GetTotalImplicitGatheredByRegion() >= GetTotalImplicitAmountByRegion();
}

// Adds what is open level-wide to what is open in the current region: 4 asked and 1 gathered, plus
// 6 asked and 2 gathered, gives 3 + 4 = 7. Other regions are left out, and a surplus in one part
// lowers the sum.
std::int32_t TargetTracker::RegionRemainingAmount() const {
  std::int32_t remaining = _nonRegionSpecificAmount - _nonRegionSpecificGatheredAmount;
  if (_regionIndexToAmount.count(CurrentRegionIndex()) != 0)
    remaining += GetTotalAmountByRegion() - GetTotalGatheredByRegion();
  return remaining;
}

// These four read the current region's entry and give 0 where it has none, without adding a key to
// the map.
std::int32_t TargetTracker::GetTotalGatheredByRegion() const {
  return ValueOr0(_regionIndexToGatheredAmount, CurrentRegionIndex());
}
std::int32_t TargetTracker::GetTotalAmountByRegion() const {
  return ValueOr0(_regionIndexToAmount, CurrentRegionIndex());
}
std::int32_t TargetTracker::GetTotalImplicitGatheredByRegion() const {
  return ValueOr0(_regionIndexToGatheredImplicitAmount, CurrentRegionIndex());
}
std::int32_t TargetTracker::GetTotalImplicitAmountByRegion() const {
  return ValueOr0(_regionIndexToImplicitAmount, CurrentRegionIndex());
}

}  // namespace tilvane::board
