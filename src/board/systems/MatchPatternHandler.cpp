#include "board/systems/MatchPatternHandler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "board/model/data/SideUtil.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {

// A side named by how far it turns the side being tried, counter-clockwise: the side itself, a quarter
// turn, the opposite side, three quarters.
enum Turn : std::int32_t { S0 = 0, S90 = 2, S180 = 4, S270 = 6 };

// A handful of table entries in a constant.
template <class T, std::size_t N>
struct Few {
  std::array<T, N> items{};
  std::size_t count = 0;

  constexpr Few() = default;
  constexpr Few(std::initializer_list<T> list) {
    for (const T& item : list) items[count++] = item;
  }
  constexpr const T* begin() const { return items.data(); }
  constexpr const T* end() const { return items.data() + count; }
};

// A path from the tested stack's slot, one neighbour per step; no step is the tested stack itself.
using Walk = Few<Turn, 3>;
constexpr Walk Self{};

// The stack at the end of the walk holds at least `minimum` in its matching count for `side`.
struct Requirement {
  Walk at;
  Turn side = S0;
  std::int32_t minimum = 0;
};

// Pieces added only when their requirement holds.
struct Arm {
  Requirement when;
  Few<Walk, 2> pieces;
};

// After the pieces: each matching neighbour of the first piece (the tested stack), or of every piece so far,
// that is not a piece yet.
enum class Neighbours { None, OfTestedStack, OfEveryPiece };

}  // namespace

struct MatchPatternHandler::Shape {
  PatternType kind;
  const char* name;
  Few<Requirement, 3> conditions;
  Few<Walk, 5> pieces;
  // The first arm whose requirement holds is added.
  Few<Arm, 2> arms;
  Neighbours neighbours;
  Walk key;
  // Rocket stands for the rocket across the line: vertical for a row, horizontal for a column.
  PatternType created;
};

namespace {

using Shape = MatchPatternHandler::Shape;
using enum Neighbours;

// The shapes, in the order they are tried within their kind; a Bomb tee is tried only when the corner
// fails for the same side. The paper plane is tried once, with Right as the side (so S90 is Top).
constexpr std::array<Shape, 6> Shapes{{
    // kind, name, conditions, pieces in order, arms, neighbours added, key, created type
    {PatternType::Simple, "Simple", {{Self, S0, 2}}, {Self, {S0}, {S0, S0}}, {}, None, {S0}, PatternType::Simple},
    {PatternType::Rocket, "Rocket", {{Self, S0, 3}}, {Self, {S0}, {S0, S0}, {S0, S0, S0}}, {}, None, {S0},
     PatternType::Rocket},
    {PatternType::Rainbow,
     "Rainbow",
     {{Self, S0, 2}, {Self, S180, 2}},
     {Self, {S0}, {S0, S0}, {S180}, {S180, S180}},
     {Arm{{Self, S90, 2}, {{S90}, {S90, S90}}}, Arm{{Self, S270, 2}, {{S270}, {S270, S270}}}},
     None,
     Self,
     PatternType::Rainbow},
    {PatternType::Bomb, "Bomb corner", {{Self, S0, 2}, {Self, S90, 2}}, {Self, {S0}, {S0, S0}, {S90}, {S90, S90}}, {},
     OfTestedStack, Self, PatternType::Bomb},
    {PatternType::Bomb, "Bomb tee", {{Self, S0, 1}, {Self, S90, 2}, {Self, S180, 1}},
     {Self, {S0}, {S180}, {S90}, {S90, S90}}, {}, None, Self, PatternType::Bomb},
    {PatternType::PaperPlane, "PaperPlane", {{Self, S0, 1}, {Self, S90, 1}, {{S90}, S0, 1}},
     {Self, {S0}, {S90}, {S0, S90}}, {}, OfEveryPiece, Self, PatternType::PaperPlane},
}};

// The least count on the side being tried that any shape of the kind asks of the tested stack first; a side
// with less makes none of them.
constexpr std::int32_t LeastCountOnTheSide(PatternType kind) {
  std::int32_t least = -1;
  for (const Shape& shape : Shapes) {
    if (shape.kind != kind) continue;
    if (shape.conditions.count == 0) return 0;
    const Requirement& first = *shape.conditions.begin();
    if (first.at.count != 0 || first.side != S0) return 0;
    if (least < 0 || first.minimum < least) least = first.minimum;
  }
  return least < 0 ? 0 : least;
}

constexpr auto LeastCounts = [] {
  std::array<std::int32_t, EnumTraits<PatternType>::Max + 1> least{};
  for (std::int32_t kind = 0; kind <= EnumTraits<PatternType>::Max; ++kind)
    least[static_cast<std::size_t>(kind)] = LeastCountOnTheSide(static_cast<PatternType>(kind));
  return least;
}();

// The least that the counts of two opposite sides of the tested stack hold together in any shape of the kind:
// a chunk whose runs are all shorter makes none of them.
constexpr std::int32_t LeastRun(const Shape& shape) {
  std::array<std::int32_t, 4> least{};
  for (const Requirement& condition : shape.conditions)
    if (condition.at.count == 0) {
      const auto turn = static_cast<std::size_t>(condition.side / 2);
      least[turn] = std::max(least[turn], condition.minimum);
    }
  return std::max(least[0] + least[2], least[1] + least[3]);
}

constexpr auto LeastRuns = [] {
  std::array<std::int32_t, EnumTraits<PatternType>::Max + 1> least{};
  for (std::int32_t kind = 0; kind <= EnumTraits<PatternType>::Max; ++kind) {
    std::int32_t fewest = -1;
    for (const Shape& shape : Shapes)
      if (static_cast<std::int32_t>(shape.kind) == kind && (fewest < 0 || LeastRun(shape) < fewest))
        fewest = LeastRun(shape);
    least[static_cast<std::size_t>(kind)] = fewest < 0 ? 0 : fewest;
  }
  return least;
}();
static_assert(LeastRuns[static_cast<std::size_t>(PatternType::Rainbow)] == 4 &&
                  LeastRuns[static_cast<std::size_t>(PatternType::Rocket)] == 3 &&
                  LeastRuns[static_cast<std::size_t>(PatternType::Bomb)] == 2 &&
                  LeastRuns[static_cast<std::size_t>(PatternType::Simple)] == 2 &&
                  LeastRuns[static_cast<std::size_t>(PatternType::PaperPlane)] == 1,
              "the runs each kind asks for");

// SideUtil::RotateSide, worked out here: the searches turn sides at every test.
constexpr Side Turned(Side side, Turn turn) {
  constexpr auto count = static_cast<std::int32_t>(SideUtil::AllSides.size());
  std::int32_t v = (static_cast<std::int32_t>(side) + turn) % count;
  if (v < 0) v += count;
  return static_cast<Side>(v);
}

// The shapes of each kind stand together in the table: per kind, its first shape and the one past its last.
constexpr auto ShapesOfKind = [] {
  std::array<std::pair<std::size_t, std::size_t>, EnumTraits<PatternType>::Max + 1> ranges{};
  for (std::size_t i = Shapes.size(); i-- > 0;) {
    const auto kind = static_cast<std::size_t>(Shapes[i].kind);
    if (ranges[kind].second == 0) ranges[kind] = {i, i + 1};
    if (ranges[kind].first == i + 1) ranges[kind].first = i;
  }
  return ranges;
}();
static_assert(
    [] {
      for (std::size_t i = 0; i < Shapes.size(); ++i) {
        const auto& range = ShapesOfKind[static_cast<std::size_t>(Shapes[i].kind)];
        if (i < range.first || i >= range.second) return false;
      }
      return true;
    }(),
    "the shapes of a kind stand together");

// The stack's matching count for the side (0 when it has none): detection leaves the four straight sides in
// the order Top, Right, Left, Bottom, where they are read at their place.
[[gnu::always_inline]] inline std::int32_t CountOn(const ItemStack& itemStack, Side side) {
  const SideMap<std::int32_t>& counts = itemStack.CountOfCurrentMatchingAdjacents;
  const SideMap<std::int32_t>::Entry* entries = counts.begin();
  constexpr std::array<std::int8_t, 8> place{1, -1, 0, -1, 2, -1, 3, -1};
  const auto v = static_cast<std::int32_t>(side);
  if (counts.Count() == 4 && v >= 0 && v < 8 && place[static_cast<std::size_t>(v)] >= 0) {
    const SideMap<std::int32_t>::Entry& entry = entries[place[static_cast<std::size_t>(v)]];
    if (entry.key == side) return entry.value;
  }
  std::int32_t count = 0;
  counts.TryGetValue(side, count);
  return count;
}

Slot* Neighbour(const Slot& slot, Side side) {
  Slot* neighbour = nullptr;
  slot.AdjacentSlots.TryGetValue(side, neighbour);
  return neighbour;
}

// The slot at the end of the walk, or none when a step leaves the board.
Slot* Reach(Slot& from, const Walk& walk, Side side) {
  Slot* slot = &from;
  for (Turn step : walk) {
    slot = Neighbour(*slot, Turned(side, step));
    if (!slot) return nullptr;
  }
  return slot;
}

[[gnu::always_inline]] inline bool Holds(const Requirement& requirement, ItemStack& itemStack, Slot& slot, Side side) {
  const ItemStack* target = &itemStack;
  if (requirement.at.count != 0) {
    const Slot* at = Reach(slot, requirement.at, side);
    target = at ? at->CurrentItemStack.get() : nullptr;
    if (!target) return false;
  }
  return CountOn(*target, Turned(side, requirement.side)) >= requirement.minimum;
}

bool Contains(const Pattern::ItemStackList& stacks, const ItemStack* stack) {
  return std::any_of(stacks.begin(), stacks.end(), [stack](const auto& s) { return s.get() == stack; });
}

}  // namespace

std::shared_ptr<Pattern> MatchPatternHandler::GetChunkMatchPattern(std::span<ItemStack* const> chunk,
                                                                   std::int32_t longestRun, bool maySquare) {
  const std::size_t n = chunk.size();
  if (n <= 2) return nullptr;
  auto lookFor = [&](PatternType kind) -> std::shared_ptr<Pattern> {
    if (longestRun < LeastRuns[static_cast<std::size_t>(kind)]) return nullptr;
    return LookForPatternTypeInChunk(chunk, kind);
  };
  if (n >= 5) {
    if (auto pattern = lookFor(PatternType::Rainbow)) return pattern;
    if (auto pattern = lookFor(PatternType::Bomb)) return pattern;
  }
  if (n >= 4) {
    if (auto pattern = lookFor(PatternType::Rocket)) return pattern;
    // The paper plane is a square joined on its bottom, left and top sides.
    if (maySquare)
      if (auto pattern = lookFor(PatternType::PaperPlane)) return pattern;
  }
  return lookFor(PatternType::Simple);
}

std::shared_ptr<Pattern> MatchPatternHandler::LookForPatternTypeInChunk(std::span<ItemStack* const> chunk,
                                                                        PatternType patternType) {
  for (ItemStack* itemStack : chunk)
    if (auto pattern = LookForPatternTypeInItemStackMatchingAdjacents(itemStack, patternType)) return pattern;
  return nullptr;
}

std::shared_ptr<Pattern> MatchPatternHandler::LookForPatternTypeInItemStackMatchingAdjacents(
    ItemStack* itemStack, PatternType patternType) {
  if (!itemStack || !itemStack->ParentSlot()) return nullptr;
  Slot& slot = *itemStack->ParentSlot();
  if (patternType == PatternType::PaperPlane) return LookForPaperPlanePattern(*itemStack, slot);
  // The count map's key order (Top, Right, Left, Bottom) is the order the sides are tried in.
  const auto kind = static_cast<std::int32_t>(patternType);
  const std::int32_t least =
      kind >= 0 && kind <= EnumTraits<PatternType>::Max ? LeastCounts[static_cast<std::size_t>(kind)] : 0;
  for (const auto& entry : itemStack->CountOfCurrentMatchingAdjacents)
    if (entry.value >= least)
      if (auto pattern = LookForShapes(patternType, *itemStack, slot, entry.key)) return pattern;
  return nullptr;
}

std::shared_ptr<Pattern> MatchPatternHandler::LookForSimplePattern(ItemStack& itemStack, Slot& slot, Side side) {
  return LookForShapes(PatternType::Simple, itemStack, slot, side);
}
std::shared_ptr<Pattern> MatchPatternHandler::LookForRocketPattern(ItemStack& itemStack, Slot& slot, Side side) {
  return LookForShapes(PatternType::Rocket, itemStack, slot, side);
}
std::shared_ptr<Pattern> MatchPatternHandler::LookForBombPattern(ItemStack& itemStack, Slot& slot, Side side) {
  return LookForShapes(PatternType::Bomb, itemStack, slot, side);
}
std::shared_ptr<Pattern> MatchPatternHandler::LookForRainbowPattern(ItemStack& itemStack, Slot& slot, Side side) {
  return LookForShapes(PatternType::Rainbow, itemStack, slot, side);
}
std::shared_ptr<Pattern> MatchPatternHandler::LookForPaperPlanePattern(ItemStack& itemStack, Slot& slot) {
  return LookForShapes(PatternType::PaperPlane, itemStack, slot, Side::Right);
}

std::shared_ptr<Pattern> MatchPatternHandler::LookForShapes(PatternType kind, ItemStack& itemStack, Slot& slot,
                                                            Side side) {
  const auto at = static_cast<std::size_t>(kind);
  if (at >= ShapesOfKind.size()) return nullptr;
  for (std::size_t i = ShapesOfKind[at].first; i < ShapesOfKind[at].second; ++i) {
    const Shape& shape = Shapes[i];
    // Most tries fail on a condition: those are told apart here, before the pieces are gathered.
    bool holds = true;
    for (const Requirement& condition : shape.conditions)
      if (!Holds(condition, itemStack, slot, side)) {
        holds = false;
        break;
      }
    if (holds)
      if (auto pattern = TryShape(shape, itemStack, slot, side)) return pattern;
  }
  return nullptr;
}

std::shared_ptr<Pattern> MatchPatternHandler::TryShape(const Shape& shape, ItemStack& itemStack, Slot& slot,
                                                       Side side) {
  for (const Requirement& condition : shape.conditions)
    if (!Holds(condition, itemStack, slot, side)) return nullptr;

  _mainNodes.clear();
  auto addPiece = [&](const Walk& walk) {
    if (walk.count == 0) {
      _mainNodes.push_back(itemStack.shared_from_this());
      return;
    }
    std::array<Side, 3> sides{};
    for (std::size_t i = 0; i < walk.count; ++i) sides[i] = Turned(side, walk.items[i]);
    AddItemStackFromSlotAdjacentToMainNodes(_mainNodes, slot, {sides.data(), walk.count});
  };
  for (const Walk& piece : shape.pieces) addPiece(piece);
  for (const Arm& arm : shape.arms) {
    if (!Holds(arm.when, itemStack, slot, side)) continue;
    for (const Walk& piece : arm.pieces) addPiece(piece);
    break;
  }
  if (shape.neighbours == OfTestedStack) AddMatchingNeighbours(1);
  if (shape.neighbours == OfEveryPiece) AddMatchingNeighbours(_mainNodes.size());

  PatternType created = shape.created;
  if (created == PatternType::Rocket)
    created = SideUtil::IsHorizontal(side) ? PatternType::VerticalRocket : PatternType::HorizontalRocket;
  return CreatePattern(created, Reach(slot, shape.key, side), _mainNodes);
}

void MatchPatternHandler::AddMatchingNeighbours(std::size_t piecesToWalk) {
  for (std::size_t i = 0; i < piecesToWalk && i < _mainNodes.size(); ++i) {
    // Appending may move the list: hold the piece itself.
    const std::shared_ptr<ItemStack> piece = _mainNodes[i];
    const Slot* pieceSlot = piece ? piece->ParentSlot() : nullptr;
    if (!pieceSlot) continue;
    for (const auto& entry : piece->CountOfCurrentMatchingAdjacents) {
      if (entry.value < 1) continue;
      const Slot* neighbour = Neighbour(*pieceSlot, entry.key);
      if (neighbour && neighbour->CurrentItemStack && !Contains(_mainNodes, neighbour->CurrentItemStack.get()))
        _mainNodes.push_back(neighbour->CurrentItemStack);
    }
  }
}

bool MatchPatternHandler::HasEnoughMatchingInAdjacents(const ItemStack& itemStack,
                                                       std::span<const SideMinimum> sideToMin) {
  for (const auto& [side, minimum] : sideToMin) {
    std::int32_t count = 0;
    itemStack.CountOfCurrentMatchingAdjacents.TryGetValue(side, count);
    if (count < minimum) return false;
  }
  return true;
}

void MatchPatternHandler::AddItemStackFromSlotAdjacentToMainNodes(Pattern::ItemStackList& mainNodes, Slot& slot,
                                                                  std::span<const Side> sides) {
  Slot* current = &slot;
  for (Side side : sides) {
    current = Neighbour(*current, side);
    if (!current) return;
  }
  if (current->CurrentItemStack) mainNodes.push_back(current->CurrentItemStack);
}

std::shared_ptr<Pattern> MatchPatternHandler::CreatePattern(PatternType patternType, Slot* keyNode,
                                                            const Pattern::ItemStackList& mainNodes) {
  if (!keyNode || !keyNode->CurrentItemStack) return nullptr;
  auto reusable = std::find_if(_patterns.begin(), _patterns.end(), IsUnused);
  if (reusable == _patterns.end()) {
    _patterns.push_back(std::make_shared<Pattern>());
    reusable = _patterns.end() - 1;
  }
  const auto at = static_cast<std::size_t>(reusable - _patterns.begin());
  // Kept in the order of _patterns, the order they are let go of in.
  if (auto place = std::lower_bound(_handedOut.begin(), _handedOut.end(), at);
      place == _handedOut.end() || *place != at)
    _handedOut.insert(place, at);
  Pattern& pattern = **reusable;
  pattern.name.clear();
  pattern.type = patternType;
  pattern.keyNode = keyNode;
  pattern.hintMoveDirection = Side::Null;
  const Item* colored = keyNode->CurrentItemStack->GetColoredItem();
  pattern.patternColor = colored ? colored->Model()->color : BeadColor::None;
  pattern.itemStacks->assign(mainNodes.begin(), mainNodes.end());
  return *reusable;
}

void MatchPatternHandler::RecycleHandedOut() {
  // A pattern let go of holds no pieces until it is handed out again: only those handed out are looked at.
  std::erase_if(_handedOut, [this](std::size_t at) {
    const std::shared_ptr<Pattern>& pattern = _patterns[at];
    if (!IsUnused(pattern)) return false;
    pattern->itemStacks->clear();
    return true;
  });
}

}  // namespace tilvane::board
