// Moves the board on to the next region once the current region's goals are met. From the step the goals are met
// the player's input is locked (RegionChanging); every piece left in the finished region takes a full hit; once
// the board has been still for half a second the board pauses, the next region becomes current, every system
// hears of the change, and play resumes when the view has moved to the new region. In the last region the lock is
// only released: the level's end is the level-ending systems' affair. The level's creation makes the first region
// current (UpdateRegionData(0)) and its region intro announces it (OnRegionChanged).
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/RegionState.h"
#include "board/model/core/TargetData.h"

namespace tilvane::board {

class IRegionChangePresentationHandler;

class BoardStabilityHandler;
class GameplayEventsData;
class GameplayManager;
class LevelData;
class LevelModel;
class MechanicHitActivationSystem;
class SessionInputData;


class RegionChangerSystem : public GameplaySystem {
 public:
  // How long the board stays still before the leftovers are past and the view moves on.
  static constexpr float StableTimeBeforeChange = 0.5f;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // Makes the region with this index current and recomputes its cells.
  virtual void UpdateRegionData(std::int32_t regionIndex);
  // Tells every system that the current region changed.
  virtual void OnRegionChanged();

  RegionState State() const { return _regionState; }
  // For tools and tests that put the changer in a given state.
  void SetState(RegionState state) {
    _regionState = state;
    Wake();
  }

 private:
  void HandlePlayingState();
  void HandleFinishedState();
  void HandleRemainedItemsHitState();
  void HandleChangingState();
  bool AreAllRegionTargetsReached() const;
  bool CanHitItems() const;
  void ChangeRegion();
  void OnShowingNextRegionFinished();
  void FetchRecords();
  std::int32_t LastRegionIndex() const;

  GameplayManager* _gameplayManager = nullptr;
  IRegionChangePresentationHandler* _presentationHandler = nullptr;
  LevelModel* _levelModel = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  session::TargetData* _targetData = nullptr;
  LevelData* _levelData = nullptr;
  GameplayEventsData* _gameplayEventsData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  RegionState _regionState = RegionState::Playing;
  // The current region's goals' verdict, kept until a goal or the region changes.
  mutable session::TrackedTargetAnswer _regionTargetsReached;
};

}  // namespace tilvane::board
