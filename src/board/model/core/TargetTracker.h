// Counts one goal kind of the level: how much was asked and gathered, level-wide and per region, and whether
// the goal is reached. A reached goal can become unreached again when a counted piece is generated.
#pragma once
#include <cstdint>
#include <map>

#include "board/model/core/TargetCategory.h"
#include "board/model/data/EntityModel.h"
#include "board/model/data/Event.h"
#include "board/model/data/TargetItem.h"

namespace tilvane::board {

class EncouragementData;
class Entity;
class ITargetCounter;
class LevelData;
class SessionDataContainer;

class TargetTracker {
 public:
  TargetTracker(TargetItem type, TargetCategory category, SessionDataContainer& sessionDataContainer);
  TargetTracker(const TargetTracker&) = delete;
  TargetTracker& operator=(const TargetTracker&) = delete;

  // Raised after each counted gathering and each un-gathering; the goal view refreshes on both.
  Event<> OnGatheredAmountIncreasedEvent;
  Event<> OnGatheredAmountDecreasedEvent;
  const TargetItem Type;
  const TargetCategory Category;

  // Region index -1 is the level-wide part.
  void AddAmount(std::int32_t amount, std::int32_t regionIndex);
  void AddImplicitAmount(std::int32_t amount, std::int32_t regionIndex);

  // Pieces with manual goal handling are never matched: their mechanic counts them itself.
  // Asked for every piece destroyed, hit or made: a plain walk over the model's few goal kinds.
  bool IsTarget(const EntityModel& entityModel) const {
    if (entityModel.hasManualTargetHandling) return false;
    for (const TargetItem item : entityModel.relatedTargetItems)
      if (item == Type) return true;
    return false;
  }
  bool IsPaperPlaneTarget(const Entity& entity) const;
  // Counts the entity while the goal is unreached.
  void TrackDestruction(const Entity& entity);
  // A generated counted piece lowers the gathered count, unless it is a generation-based goal object,
  // which raises it; the reached state is not consulted.
  void TrackGeneration(const Entity& entity);
  // Counts one gathering, also past the amount.
  void DecreaseRemainingTarget();
  void DecreaseRemainingImplicitTarget();

  bool IsTargetReached() const;
  // Whether the pieces already on their way to the goal view complete the current part.
  bool IsTargetReached(std::int32_t pendings) const;
  bool IsImplicitTargetReached() const;
  bool IsCurrentRegionTargetReached() const;
  bool IsCurrentRegionImplicitTargetReached() const;
  std::int32_t TotalRemainingAmount() const { return _totalAmount - _totalGathered; }
  std::int32_t RegionRemainingAmount() const;

  // While locked the goal never counts as reached (a mechanic is finishing a multi-step hit).
  void LockTargetChecking() { SetTargetCheckingLock(true); }
  void UnlockTargetChecking() { SetTargetCheckingLock(false); }
  bool IsLocked() const { return _lockTargetChecking; }

  void SetTargetPresentationController(ITargetCounter* controller) { _targetItemController = controller; }
  ITargetCounter* GetTargetPresentationController() const { return _targetItemController; }

 private:
  void IncreaseRemainingTarget();
  void SetTargetCheckingLock(bool locked);
  // Counts a change in the level's count of goal changes.
  void Changed() { ++*_levelChanges; }
  void ChangeGatheredAmount(std::int32_t delta);
  void ChangeImplicitGatheredAmount(std::int32_t delta);
  std::int32_t CurrentRegionIndex() const;
  std::int32_t GetTotalGatheredByRegion() const;
  std::int32_t GetTotalAmountByRegion() const;
  std::int32_t GetTotalImplicitGatheredByRegion() const;
  std::int32_t GetTotalImplicitAmountByRegion() const;

  std::int32_t _totalAmount = 0;
  std::int32_t _totalGathered = 0;
  std::map<std::int32_t, std::int32_t> _regionIndexToAmount;
  std::int32_t _nonRegionSpecificAmount = 0;
  std::map<std::int32_t, std::int32_t> _regionIndexToGatheredAmount;
  std::int32_t _nonRegionSpecificGatheredAmount = 0;
  std::int32_t _totalImplicitAmount = 0;
  std::int32_t _totalImplicitGathered = 0;
  std::map<std::int32_t, std::int32_t> _regionIndexToImplicitAmount;
  std::int32_t _nonRegionSpecificImplicitAmount = 0;
  std::map<std::int32_t, std::int32_t> _regionIndexToGatheredImplicitAmount;
  std::int32_t _nonRegionSpecificGatheredImplicitAmount = 0;
  ITargetCounter* _targetItemController = nullptr;
  LevelData* _levelData = nullptr;
  EncouragementData* _encouragementData = nullptr;
  std::uint64_t* _levelChanges = nullptr;
  bool _lockTargetChecking = false;
};

}  // namespace tilvane::board
