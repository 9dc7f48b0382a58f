// A piece of board behaviour that runs frame by frame. The scheduler registers, activates, updates and
// resets it; systems talk to each other only through the records. The operations are listed in the order
// the scheduler first calls them.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystemTag.h"
#include "board/model/core/System.h"
#include "board/model/data/Event.h"
#include "board/model/data/Region.h"

namespace tilvane::board {

class LevelData;
class Slot;
class SlotContainer;
class SystemActivationHelper;

class GameplaySystem : public System {
 public:
  void Inject(di::Injector& in);

  // Takes the level record and follows region changes; overriding systems call it first.
  virtual void Initialize();
  // Once, right after the system was found to take part in the level, before any Initialize.
  virtual void OnBoardCreationComplete() {}
  // Each time the system enters the active list.
  virtual void OnActivated() {}
  // Once, in the scheduler's first run.
  virtual void Start() {}
  // For every registered system, in Setup and in ContinueGame.
  virtual void Reset() {}
  // Never called by the scheduler: leaving the active list has no callback.
  virtual void OnDeactivated() {}
  // Asked once, when the board has been created; a system that answers false is never registered.
  virtual bool IsSystemActiveInLevel() { return true; }
  // After Slots has been refreshed; none for a level without regions.
  virtual void OnRegionChange(const Region* currentRegion) { (void)currentRegion; }
  // Once per board step while active; dt in seconds.
  virtual void Update(float dt) = 0;
  virtual GameplaySystemTag GetSystemTag() = 0;

 protected:
  board::SlotContainer* SlotContainer = nullptr;
  board::SystemActivationHelper* SystemActivationHelper = nullptr;
  // The current region's cells: the very list the slot container keeps, taken again on every region change.
  const std::vector<Slot*>* Slots = nullptr;

 private:
  void UpdateSlots();

  LevelData* _levelData = nullptr;
  Subscription _regionChangeSubscription;
};

}  // namespace tilvane::board
