// Items and tiles created in this board step; the goal trackers are fed from it.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/IData.h"

namespace tilvane::board {

class Item;
class Tile;

class CreatedObjectsData final : public IData {
 public:
  CreatedObjectsData() {
    Items.reserve(64);
    Tiles.reserve(16);
  }

  std::vector<std::shared_ptr<Item>> Items;
  std::vector<std::shared_ptr<Tile>> Tiles;

  // Nothing to do in the many steps that create nothing.
  void Clear() override {
    if (!Items.empty() || !Tiles.empty()) ClearFilled();
  }

 private:
  [[gnu::noinline]] void ClearFilled() {
    Items.clear();
    Tiles.clear();
  }
};

}  // namespace tilvane::board
