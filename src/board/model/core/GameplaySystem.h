// A piece of board behaviour that runs frame by frame. The scheduler registers, activates, updates and
// resets it; systems talk to each other only through the records. The operations are listed in the order
// the scheduler first calls them.
#pragma once
#include <cstdint>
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

  // A sleeping system is skipped by the scheduler without a call: its step would do nothing that anyone could
  // see until the value its wake key points at changes. Waking makes it run from the next step it reaches.
  bool IsAsleep() const { return *_wakeKey == _sleptAt; }
  void Wake() {
    _wakeKey = &Awake;
    _sleptAt = Awake + 1;
  }

 protected:
  // Asked from a step that found nothing to do: the following steps are skipped while `wakeKey` keeps the
  // value it has now. The key must outlive the sleep, and whatever could give the system work must either
  // change the key or wake the system.
  void SleepUntilChanged(const std::uint64_t& wakeKey) {
    _wakeKey = &wakeKey;
    _sleptAt = wakeKey;
  }
  // Skipped until Wake is called.
  void SleepUntilWoken() { SleepUntilChanged(NeverChanges); }

  board::SlotContainer* SlotContainer = nullptr;
  board::SystemActivationHelper* SystemActivationHelper = nullptr;
  // The current region's cells: the very list the slot container keeps, taken again on every region change.
  const std::vector<Slot*>* Slots = nullptr;

 private:
  void UpdateSlots();

  LevelData* _levelData = nullptr;
  Subscription _regionChangeSubscription;
  static constexpr std::uint64_t NeverChanges = 0;
  // An awake system's key: its value is never the one it slept at, so the scheduler asks one question of every
  // system, awake or not.
  static constexpr std::uint64_t Awake = 0;
  const std::uint64_t* _wakeKey = &Awake;
  std::uint64_t _sleptAt = Awake + 1;
};

}  // namespace tilvane::board
