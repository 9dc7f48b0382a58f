/*
 * Works out which combination two explosives make, how they are ordered as primary and secondary,
 * and which cells caused it. The constructor reads both kinds, looks the pair up in a one-sided
 * table, in the swapped order if need be, and then compares the combination's leading kind with
 * the second item's.
 */
#include "board/model/core/ExplosionRecords.h"

#include <stdexcept>
#include <string>

#include "board/model/data/EnumTraits.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

namespace {

// A null item, or one without a model, counts as None.
ExplosionType KindOf(const std::shared_ptr<Item>& item) {
  return item && item->Model() ? item->Model()->explosionType : ExplosionType::None;
}

bool IsRocket(ExplosionType t) { return t == ExplosionType::VerticalRocket || t == ExplosionType::HorizontalRocket; }

// A super rainbow ball combines as a rainbow.
ExplosionType AsCombined(ExplosionType t) { return t == ExplosionType::SuperRainbowBall ? ExplosionType::Rainbow : t; }

}  // namespace

// Both items must be of combining kinds. With a bomb and a null item the first lookup gives None,
// and the swapped one then starts with None and throws.
CombinationExplosionProcessingData::CombinationExplosionProcessingData(board::Slot* slot,
                                                                       std::shared_ptr<Item> explosiveItem1,
                                                                       std::shared_ptr<Item> explosiveItem2)
    : Slot(slot) {
  const board::ExplosionType t1 = KindOf(explosiveItem1);
  const board::ExplosionType t2 = KindOf(explosiveItem2);
  ExplosionType = GetCombinationExplosionType(t1, t2);
  // The table lists a mixed pair in one order only: rainbow then bomb gives None, while bomb then
  // rainbow gives RainbowBombCombination.
  if (ExplosionType == board::ExplosionType::None) ExplosionType = GetCombinationExplosionType(t2, t1);
  // For a bomb followed by a paper plane the leading kind is PaperPlane, which matches t2, so the
  // items change places. Two bombs match as well, which makes the second item the primary one.
  if (GetPrimaryExplosionType(ExplosionType) == t2) {
    PrimaryItem = explosiveItem2;
    SecondaryItem = explosiveItem1;
  } else {
    PrimaryItem = explosiveItem1;
    SecondaryItem = explosiveItem2;
  }
  CauseSlots = std::make_shared<SlotSet>();
  for (const auto& item : {explosiveItem1, explosiveItem2}) {
    ItemStack* stack = item ? item->Parent() : nullptr;
    // An item outside a stack, or whose stack is in no cell, adds no cause, so the set can be
    // empty but is never null.
    if (stack && stack->ParentSlot()) CauseSlots->insert(stack->ParentSlot());
  }
}

board::ExplosionType CombinationExplosionProcessingData::GetCombinationExplosionType(board::ExplosionType type1,
                                                                                     board::ExplosionType type2) {
  using E = board::ExplosionType;
  const E first = AsCombined(type1);
  const E second = AsCombined(type2);
  switch (first) {
    case E::Rainbow:
      // None here can still be a valid pair, listed under the other kind; the constructor finds it
      // by swapping.
      return second == E::Rainbow ? E::DoubleRainbowCombination : E::None;
    case E::Bomb:
      if (second == E::Rainbow) return E::RainbowBombCombination;
      if (second == E::Bomb) return E::DoubleBombCombination;
      if (IsRocket(second)) return E::RocketBombCombination;
      return E::None;
    case E::VerticalRocket:
    case E::HorizontalRocket:
      if (second == E::Rainbow) return E::RainbowRocketCombination;
      if (IsRocket(second)) return E::DoubleRocketCombination;
      return E::None;
    case E::PaperPlane:
      if (second == E::Rainbow) return E::RainbowPaperPlaneCombination;
      if (second == E::Bomb) return E::BombPaperPlaneCombination;
      // A rocket keeps its direction when paired with a paper plane, whereas two rockets make the
      // same combination whichever way they lie.
      if (second == E::VerticalRocket) return E::VerticalRocketPaperPlaneCombination;
      if (second == E::HorizontalRocket) return E::HorizontalRocketPaperPlaneCombination;
      if (second == E::PaperPlane) return E::DoublePaperPlaneCombination;
      return E::None;
    default:
      throw std::out_of_range("type1: " + EnumToString(type1) + " does not combine");
  }
}

// A rainbow leads every combination it is part of, and a paper plane leads the remaining ones that
// contain it.
board::ExplosionType CombinationExplosionProcessingData::GetPrimaryExplosionType(board::ExplosionType explosionType) {
  using E = board::ExplosionType;
  switch (explosionType) {
    case E::DoublePaperPlaneCombination:
    case E::VerticalRocketPaperPlaneCombination:
    case E::HorizontalRocketPaperPlaneCombination:
    case E::BombPaperPlaneCombination:
      return E::PaperPlane;
    case E::DoubleRocketCombination:
    case E::RocketBombCombination:
      return E::Rocket;
    case E::DoubleBombCombination:
      return E::Bomb;
    case E::RainbowPaperPlaneCombination:
    case E::RainbowRocketCombination:
    case E::RainbowBombCombination:
    case E::DoubleRainbowCombination:
      return E::Rainbow;
    default:
      return E::None;
  }
}

}  // namespace tilvane::board
