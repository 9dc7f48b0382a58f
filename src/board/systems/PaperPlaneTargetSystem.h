// Where paper planes fly. Every cell of the current region carries a score made from the level's goals and
// what lies on it (a piece that blocks planes makes it the worst cell unless something on it defuses the
// blocker); the cells are kept ranked, best first. Scores are worked out again only once the board has
// rested for 60 steps after the player acted or pieces were created, so all planes sent before the next
// ranking share one and take its entries in turn. A plane takes, in order: a fixed target of its cell, the
// level's next listed target, the best-ranked valid cell (carpet-aware when it leaves a carpet cell), a
// random scoring cell away from it, and lastly any cell of the region.
// Also drives the hot dog sub-system, which adds scores on the hot dogs' ways down.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BoardStabilityHandler;
class CreatedObjectsData;
class Entity;
class Items;
class LevelModel;
class PaperPlaneHotDogTargetSystem;
class PaperPlaneTargetSystemHelper;
class TargetManager;
class UserActionData;

class PaperPlaneTargetSystem : public GameplaySystem {
 public:
  // The score of a piece that blocks planes on a cell that does not defuse it.
  static constexpr std::int32_t BlockerPoint = -99'999'999;
  // Steps the board must rest before the scores are worked out again.
  static constexpr std::int32_t StableFramesBeforeUpdate = 60;

  PaperPlaneTargetSystem();
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  // The target of a plane leaving the cell; a ranked or listed target is used up until the next ranking.
  // Null when there is no cell to draw from yet (no region worked out): the plane is then spent on its cross.
  Slot* GetTargetSlot(Slot* paperPlaneSlot);
  void ForceUpdateSorting() { _shouldSortSlots = true; }

  // The ranking, best first, for whoever shows or checks it.
  const std::vector<Slot*>& RankedSlots() const { return _tempList; }

 private:
  void UpdateSlotPoints(Slot& slot);
  std::int32_t GetEntityPoint(const Entity& entity, const Slot& slot) const;
  std::int32_t GetCarpetPoint(const Slot& slot) const;
  static bool DefusesBlockers(const Slot& slot);
  void SortSlots();
  Slot* TakeFirstValid(std::vector<Slot*>& list, Slot* paperPlaneSlot);
  Slot* RandomAwayFrom(const std::vector<Slot*>& list, Slot* paperPlaneSlot);
  void ApplyLevelSpecificTargets();

  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  TargetManager* _targetManager = nullptr;
  LevelModel* _levelModel = nullptr;
  Items* _items = nullptr;
  PaperPlaneHotDogTargetSystem* _paperPlaneHotDogTargetSystem = nullptr;
  PaperPlaneTargetSystemHelper* _paperPlaneTargetSystemHelper = nullptr;
  CreatedObjectsData* _createdObjectsData = nullptr;
  UserActionData* _userActionData = nullptr;
  bool _isHotDogSystemActive = false;

  std::vector<Slot*> _slotsToHit;
  std::vector<Slot*> _preDefinedTargets;
  std::vector<Slot*> _tempList;
  std::vector<Slot*> _tempListBasedOnCarpets;
  std::vector<Slot*> _randomSelectionListWithPriority1;
  std::vector<Slot*> _randomSelectionListWithPriority2;
  std::vector<Slot*> _candidates;
  std::unordered_map<const Slot*, Slot*> _paperPlaneSlotToTargetSlot;
  bool _shouldSortSlots = false;
  bool _shouldUpdatePoints = false;
};

}  // namespace tilvane::board
