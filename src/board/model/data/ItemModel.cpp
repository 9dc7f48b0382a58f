/*
 * Answers whether an item model's type or explosion type is among those asked for; an empty query
 * matches nothing.
 */
#include "board/model/data/ItemModel.h"

namespace tilvane::board {

bool ItemModel::IsTypeOf(std::span<const ItemType> types) const {
  for (ItemType t : types)
    if (t == itemType) return true;
  return false;
}

bool ItemModel::IsExplosionTypeOf(std::span<const ExplosionType> types) const {
  for (ExplosionType t : types) {
    if (t == explosionType) return true;
    // One way only: a query for VerticalRocket does not match a model marked Rocket.
    if (t == ExplosionType::Rocket &&
        (explosionType == ExplosionType::VerticalRocket || explosionType == ExplosionType::HorizontalRocket))
      return true;
  }
  return false;
}

}  // namespace tilvane::board
