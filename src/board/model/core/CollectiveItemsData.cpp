/*
 * Keeps running totals of collected beads by colour and of explosives by type. Bead totals exist
 * only for the colours seeded in the constructor, while an explosion is first expanded into a list
 * of types and amounts, each added to its own total. A combination thus counts under its own type
 * and also under simpler types.
 */
#include "board/model/core/CollectiveItemsData.h"

namespace tilvane::board {

CollectiveItemsData::CollectiveItemsData() {
  for (BeadColor color :
       {BeadColor::Blue, BeadColor::Green, BeadColor::Pink, BeadColor::Cyan, BeadColor::Red, BeadColor::Yellow})
    NumberOfCollectedBeads.emplace(color, 0);
}

void CollectiveItemsData::AddCollectedBead(BeadColor beadColor, std::int32_t amount) {
  auto it = NumberOfCollectedBeads.find(beadColor);
  // A colour that was not seeded is ignored without an error and gets no total.
  if (it != NumberOfCollectedBeads.end()) it->second += amount;
}

void CollectiveItemsData::AddCollectedExplosive(ExplosionType explosionType, std::int32_t amount) {
  for (const auto& [type, count] : GetExplodedExplosives(explosionType, amount))
    NumberOfCollectedExplosives[type] += count;
}

// The first entry is the type itself with the unchanged amount; the switch only appends. Three
// DoublePaperPlaneCombination give that type 3 and PaperPlane 6. No total is changed here.
std::vector<std::pair<ExplosionType, std::int32_t>> CollectiveItemsData::GetExplodedExplosives(
    ExplosionType explosionType, std::int32_t amount) {
  std::vector<std::pair<ExplosionType, std::int32_t>> exploded{{explosionType, amount}};
  switch (explosionType) {
    case ExplosionType::VerticalRocket:
    case ExplosionType::HorizontalRocket:
      exploded.emplace_back(ExplosionType::Rocket, amount);
      break;
    case ExplosionType::DoublePaperPlaneCombination:
      exploded.emplace_back(ExplosionType::PaperPlane, 2 * amount);
      break;
    case ExplosionType::VerticalRocketPaperPlaneCombination:
    case ExplosionType::HorizontalRocketPaperPlaneCombination:
    case ExplosionType::BombPaperPlaneCombination:
      exploded.emplace_back(ExplosionType::PaperPlane, amount);
      break;
    case ExplosionType::RocketBombCombination:
      exploded.emplace_back(ExplosionType::Bomb, amount);
      // The negative amount lowers the Rocket total: one combination adds 1 to Bomb and takes 5
      // from Rocket, so code reading the list must accept values below zero.
      exploded.emplace_back(ExplosionType::Rocket, -5 * amount);
      break;
    case ExplosionType::DoubleBombCombination:
      exploded.emplace_back(ExplosionType::Bomb, 2 * amount);
      break;
    case ExplosionType::RainbowPaperPlaneCombination:
    case ExplosionType::RainbowRocketCombination:
    case ExplosionType::RainbowBombCombination:
      exploded.emplace_back(ExplosionType::Rainbow, amount);
      break;
    case ExplosionType::DoubleRainbowCombination:
      exploded.emplace_back(ExplosionType::Rainbow, 2 * amount);
      break;
    default:
      break;
  }
  return exploded;
}

}  // namespace tilvane::board
