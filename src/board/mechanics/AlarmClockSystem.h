// Alarm clocks: coloured pieces carrying a countdown of moves (their secondary layer). Once after each of the
// player's moves, when the board has settled, every clock of the current region counts down by one; a clock at 0
// rings and stops the level through `LevelEndingData::IsAnyClockAlarming`. The ring is asked for again in every
// frame a clock shows 0, until the level stops or the player continues after losing, which winds each ringing
// clock back to 5. A clock removed from the board no longer counts.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/Event.h"

namespace tilvane::board {

class BoardStabilityHandler;
class HitData;
class Item;
class LevelEndingData;
class UserActionData;

class AlarmClockSystem : public GameplaySystem {
 public:
  // What a ringing clock is wound back to when the player continues, whatever it started at.
  static constexpr std::int32_t CountdownAfterExtraMoves = 5;
  // The ringing clock's view goes above the board's pieces; its number sits one above that.
  static constexpr std::int32_t AlarmSortingOrder = 1250;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::AlarmClock});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

 private:
  void DecrementClocksLayer();
  void TryExplodeClocks();
  void OnExtraMoveBought();

  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  Subscription _playAfterLose;
  std::vector<std::shared_ptr<Item>> _clocks;
  bool _waitingForClocksAction = false;
};

}  // namespace tilvane::board
