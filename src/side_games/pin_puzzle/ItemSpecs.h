// The puzzle's item kinds and the small records that describe a set of items: a kind with the states it may
// be in (ItemSpecs) and a snapshot of one item (ItemState).
#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::side_games::pin_puzzle {

enum class ItemType : std::int32_t { None = 0, Coin = 1, Water = 2, CatFood = 3, DogFood = 4, Coal = 5, Ice = 6, Stone = 7 };

const char* ItemTypeName(ItemType type);
bool ItemTypeFromName(std::string_view name, ItemType& type);

struct ItemState {
  ItemType itemType = ItemType::None;
  int state = 0;
  bool operator==(const ItemState&) const = default;
};

struct ItemSpecs {
  ItemType itemType = ItemType::None;
  std::vector<int> states;  // empty: every state

  bool Matches(ItemState item) const {
    return item.itemType == itemType && (states.empty() || std::find(states.begin(), states.end(), item.state) != states.end());
  }
};

TILVANE_JSON_RECORD(ItemSpecs) {
  f("itemType", r.itemType);
  f("states", r.states, json::Check::NonNegative);
}

}  // namespace tilvane::side_games::pin_puzzle

namespace tilvane::json {
template <>
struct EnumInfo<side_games::pin_puzzle::ItemType> : EnumRange<0, 7> {
  static bool FromName(std::string_view name, side_games::pin_puzzle::ItemType& type) {
    return side_games::pin_puzzle::ItemTypeFromName(name, type);
  }
};
}  // namespace tilvane::json
