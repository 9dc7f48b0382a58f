// One match, or one possible move, found by the matching and hint systems: its kind, the key slot where a
// explosive is made (and where matched pieces fly to), its pieces in the order they were added, and
// the key piece's colour when it was found.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/PatternType.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class ItemStack;
class Slot;

class Pattern {
 public:
  using ItemStackList = std::vector<std::shared_ptr<ItemStack>>;

  // A simple pattern without pieces.
  Pattern() : itemStacks(std::make_shared<ItemStackList>()) {}
  Pattern(PatternType type, Slot* keyNode, std::shared_ptr<ItemStackList> itemStacks)
      : type(type), keyNode(keyNode), itemStacks(std::move(itemStacks)) {}
  // Copies every field; the piece list is shared with the original, not copied.
  Pattern(const Pattern&) = default;
  Pattern& operator=(const Pattern&) = default;

  // Left empty by match detection.
  std::string name;
  PatternType type = PatternType::Simple;
  // May be none.
  Slot* keyNode = nullptr;
  // The move that makes a hint pattern; Null for a found match.
  Side hintMoveDirection = Side::Null;
  BeadColor patternColor = BeadColor::None;
  // Never missing.
  std::shared_ptr<ItemStackList> itemStacks;
};

}  // namespace tilvane::board
