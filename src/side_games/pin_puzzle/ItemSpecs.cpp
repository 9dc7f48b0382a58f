/*
 * Converts item kinds to names and back, using the enum value as index into one table, whose order
 * must therefore follow ItemType.
 */
#include "side_games/pin_puzzle/ItemSpecs.h"

namespace tilvane::side_games::pin_puzzle {
namespace {
constexpr const char* kNames[] = {"None", "Coin", "Water", "CatFood", "DogFood", "Coal", "Ice", "Stone"};
}

const char* ItemTypeName(ItemType type) {
  // A negative value wraps to a huge index and gives "None".
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "None";
}

bool ItemTypeFromName(std::string_view name, ItemType& type) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) {
      type = static_cast<ItemType>(i);
      return true;
    }
  return false;
}

}  // namespace tilvane::side_games::pin_puzzle
