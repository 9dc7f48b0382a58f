// The item and tile kinds that exist on the board or will be created during the level; they decide which
// mechanic systems take part.
#pragma once
#include <unordered_set>

#include "board/model/core/IData.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/TileType.h"

namespace tilvane::board {

class SessionEntityData final : public IData {
 public:
  std::unordered_set<ItemType> CreatedItemTypes;
  std::unordered_set<ItemType> ItemTypesToBeCreated;
  std::unordered_set<TileType> CreatedTileTypes;
  std::unordered_set<TileType> TileTypesToBeCreated;

  void Clear() override {}
};

}  // namespace tilvane::board
