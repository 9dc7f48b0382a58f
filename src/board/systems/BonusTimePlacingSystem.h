// The bonus time's state that turns the moves left into explosives: once per bonus time it picks up to that many
// distinct random coloured items and has the presentation fly an explosive onto each. A move leaves the counter as
// its effect starts; a move for which no cell was found stays on the counter. Owned and driven by BonusTimeSystem;
// never registered with the scheduler.
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class IBonusTimePresentationHandler;

class BonusTimeSystem;
class EntityCreationHandler;
class Items;
class LevelData;
class LevelEndingData;
class RandomSlotSelectionHandler;

class BonusTimePlacingSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float dt) override;

  void SetBonusTimeSystem(BonusTimeSystem& bonusTimeSystem) { _bonusTimeSystem = &bonusTimeSystem; }
  std::int32_t RemainingMoves() const { return _remainingMoves; }
  bool IsDepleted() const { return _isDepleted; }
  // Whether a cell can take a bonus-time explosive: its tile (if any) holds items and its stack's top is coloured.
  static bool IsValidForPlacing(const Slot& slot);

 private:
  BonusTimeSystem* _bonusTimeSystem = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  Items* _items = nullptr;
  IBonusTimePresentationHandler* _presentationHandler = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  LevelData* _levelData = nullptr;
  std::int32_t _remainingMoves = 0;
  bool _isDepleted = true;
};

}  // namespace tilvane::board
