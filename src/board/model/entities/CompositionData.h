// How an item takes part in a composite item: one master plus a slave in every other covered cell.
#pragma once
#include <memory>
#include <vector>

namespace tilvane::board {

class Item;

struct CompositionData {
  bool IsComposite = false;
  bool IsSlave = false;
  // The master; a master refers to itself.
  std::weak_ptr<Item> Master;
  // The master's slaves; empty for slaves.
  std::vector<std::weak_ptr<Item>> Slaves;
};

}  // namespace tilvane::board
