// The explosion pipeline's records. Those shared by reference live behind shared pointers.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/HitRecords.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/HitType.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class Item;
class Slot;

// One explosion (shared by reference). The cause set is never missing.
class ExplosionProcessingData {
 public:
  ExplosionProcessingData(board::Slot* slot, std::shared_ptr<SlotSet> causeSlots, std::int32_t distanceToFirstCause,
                          board::ExplosionType explosionType)
      : Slot(slot),
        ExplosionType(explosionType),
        CauseSlots(causeSlots ? std::move(causeSlots) : std::make_shared<SlotSet>()),
        _distanceToFirstCause(distanceToFirstCause) {}
  ExplosionProcessingData(board::Slot* slot, std::shared_ptr<SlotSet> causeSlots)
      : ExplosionProcessingData(slot, std::move(causeSlots), 0, board::ExplosionType::None) {}

  board::Slot* Slot;
  board::ExplosionType ExplosionType;
  std::shared_ptr<SlotSet> CauseSlots;
  // How many explosions lie between this one and the action that started the chain.
  std::int32_t DistanceToFirstCause() const { return _distanceToFirstCause; }

 private:
  std::int32_t _distanceToFirstCause;
};

struct ExplosionHitData {
  explicit ExplosionHitData(std::vector<DelayedSlotHitData> hitsData) : HitsData(std::move(hitsData)) {}
  std::vector<DelayedSlotHitData> HitsData;
};

struct DelayedExplosionHitData {
  DelayedExplosionHitData(std::shared_ptr<board::ExplosionProcessingData> explosionProcessingData, float delay)
      : ExplosionProcessingData(std::move(explosionProcessingData)), Delay(delay) {}
  std::shared_ptr<board::ExplosionProcessingData> ExplosionProcessingData;
  float Delay;
};

struct DelayedPossibleExplosionHitData {
  DelayedPossibleExplosionHitData(std::shared_ptr<board::ExplosionProcessingData> explosionProcessingData, float delay,
                                  board::HitCause hitCause, std::vector<Side> sidesToExplode)
      : ExplosionProcessingData(std::move(explosionProcessingData)),
        Delay(delay),
        HitCause(hitCause),
        SidesToExplode(std::move(sidesToExplode)) {}
  std::shared_ptr<board::ExplosionProcessingData> ExplosionProcessingData;
  float Delay;
  board::HitCause HitCause;
  std::vector<Side> SidesToExplode;
};

// Two explosives fired together, with the one that leads the combination first.
struct CombinationExplosionProcessingData {
  // Works out the combination from both orders of the two pieces; the cause set holds their cells.
  CombinationExplosionProcessingData(board::Slot* slot, std::shared_ptr<Item> explosiveItem1,
                                     std::shared_ptr<Item> explosiveItem2);

  board::Slot* Slot;
  std::shared_ptr<Item> PrimaryItem;
  std::shared_ptr<Item> SecondaryItem;
  board::ExplosionType ExplosionType;
  std::shared_ptr<SlotSet> CauseSlots;

  // The combination of a first and a second kind, or None; the table is not symmetric. A first kind other
  // than a rainbow, a super rainbow ball, a bomb, a rocket or a paper plane throws std::out_of_range.
  static board::ExplosionType GetCombinationExplosionType(board::ExplosionType type1, board::ExplosionType type2);
  // The kind that leads a combination; None for anything else.
  static board::ExplosionType GetPrimaryExplosionType(board::ExplosionType explosionType);
};

}  // namespace tilvane::board
