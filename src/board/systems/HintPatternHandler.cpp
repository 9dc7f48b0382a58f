/*
 * Builds a hint pattern from the chain counts gathered around one slot. GetChunkHintPattern picks
 * a kind and a candidate, LookForPatternTypeInChunk passes them to that kind's shape rule, and the
 * rule tests the counts before it gathers pieces. A rule that matches calls BeginNodes, then Add
 * for each further piece, then CreatePattern; the order matters because all three steps work on
 * the one shared list _mainNodes, which BeginNodes clears. CreatePattern copies that list into a
 * pattern from its pool, so the list is free again for the next candidate.
 */
#include "board/systems/HintPatternHandler.h"

#include <algorithm>
#include <array>

#include "board/model/data/ItemModel.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {

// A null slot gives null back, so lookups can be nested, as for a corner, with one test at the
// end. The out value stays null when the side has no neighbour.
Slot* Neighbour(Slot* slot, Side side) {
  Slot* next = nullptr;
  if (slot) slot->AdjacentSlots.TryGetValue(side, next);
  return next;
}

Side Rotate(Side side, int steps) { return SideUtil::RotateSide(side, steps); }
Side Mirror(Side side) { return SideUtil::MirrorSide(side); }

struct KindMinimum {
  PatternType kind;
  std::int32_t minimumChunk;
};
// The minimums include the moving piece: a Rainbow needs two on both sides of the slot, 1 + 2 + 2
// = 5. PaperPlane asks for only 3 although it makes a square of four, because the far corner lies
// on no straight chain and is looked up on the board instead.
constexpr std::array<KindMinimum, 5> KindsBestFirst{{{PatternType::Rainbow, 5},
                                                     {PatternType::Bomb, 5},
                                                     {PatternType::Rocket, 4},
                                                     {PatternType::PaperPlane, 3},
                                                     {PatternType::Simple, 3}}};

}  // namespace

std::shared_ptr<Pattern> HintPatternHandler::GetChunkHintPattern(Slot& mainSlot,
                                                                 std::span<const FakeSlotHintData> states) {
  // The order of the loops lets a better kind win over an earlier candidate. With chunk sizes 3
  // and then 5, the second candidate is tried as Rainbow, Bomb and Rocket before the first is
  // tried at all.
  for (const KindMinimum& kind : KindsBestFirst)
    for (const FakeSlotHintData& state : states) {
      if (state.ChunkSize < kind.minimumChunk) continue;
      // A large enough chunk may still have the wrong shape, so a null here only moves on to the
      // next candidate.
      if (auto pattern = LookForPatternTypeInChunk(state, &mainSlot, kind.kind)) return pattern;
    }
  return nullptr;
}

std::shared_ptr<Pattern> HintPatternHandler::LookForPatternTypeInChunk(const FakeSlotHintData& state, Slot* slot,
                                                                       PatternType patternType) {
  if (!slot) return nullptr;
  if (patternType == PatternType::PaperPlane) return LookForPaperPlanePattern(state, *slot);
  // A shape is tested with every recorded side as its leading side, and the first that fits wins,
  // so the map's order settles ties.
  for (const auto& entry : state.SideToChainCount) {
    std::shared_ptr<Pattern> pattern;
    switch (patternType) {
      case PatternType::Simple: pattern = LookForSimplePattern(state, *slot, entry.key); break;
      case PatternType::Rocket: pattern = LookForRocketPattern(state, *slot, entry.key); break;
      case PatternType::Bomb: pattern = LookForBombPattern(state, *slot, entry.key); break;
      case PatternType::Rainbow: pattern = LookForRainbowPattern(state, *slot, entry.key); break;
      // VerticalRocket and HorizontalRocket are results of the Rocket rule, not kinds to ask for,
      // so passing one gives none.
      default: return nullptr;
    }
    if (pattern) return pattern;
  }
  return nullptr;
}

// Puts the moving piece first in the list, so it must run before any Add. The key slot may come
// back null or without a stack; the rules don't test it, since CreatePattern turns both down.
Slot* HintPatternHandler::BeginNodes(const FakeSlotHintData& state, Slot& mainSlot) {
  _mainNodes.clear();
  Slot* key = Neighbour(&mainSlot, state.SideToSwap);
  if (key && key->CurrentItemStack) _mainNodes.push_back(key->CurrentItemStack);
  return key;
}

void HintPatternHandler::Add(Slot& mainSlot, std::initializer_list<Side> sides) {
  AddItemStackFromSlotAdjacentToMainNodes(_mainNodes, mainSlot, std::span<const Side>(sides.begin(), sides.size()));
}

std::shared_ptr<Pattern> HintPatternHandler::LookForSimplePattern(const FakeSlotHintData& state, Slot& mainSlot,
                                                                  Side side) {
  const Side mirror = Mirror(side);
  // The piece travels away from the side it comes from: one standing below the slot moves up.
  const Side direction = Mirror(state.SideToSwap);
  if (state.Count(side) >= 2) {
    Slot* key = BeginNodes(state, mainSlot);
    Add(mainSlot, {side});
    Add(mainSlot, {side, side});
    return CreatePattern(PatternType::Simple, key, _mainNodes, direction);
  }
  // The moved piece lands between two others here. Counts of 1 and 1 give 1 + 1 + 1 = 3 pieces.
  if (state.Count(side) >= 1 && state.Count(mirror) >= 1) {
    Slot* key = BeginNodes(state, mainSlot);
    Add(mainSlot, {side});
    Add(mainSlot, {mirror});
    return CreatePattern(PatternType::Simple, key, _mainNodes, direction);
  }
  return nullptr;
}

std::shared_ptr<Pattern> HintPatternHandler::LookForRocketPattern(const FakeSlotHintData& state, Slot& mainSlot,
                                                                  Side side) {
  const Side mirror = Mirror(side);
  // The longer arm must be on the leading side. With Right 1 and Left 2 the Right entry gives
  // none, and the Left entry makes the four.
  if (state.Count(side) < 2 || state.Count(mirror) < 1) return nullptr;
  Slot* key = BeginNodes(state, mainSlot);
  Add(mainSlot, {side});
  Add(mainSlot, {side, side});
  Add(mainSlot, {mirror});
  // A row makes the rocket that clears the column, and a column the one that clears the row.
  const PatternType type = SideUtil::IsHorizontal(side) ? PatternType::VerticalRocket : PatternType::HorizontalRocket;
  return CreatePattern(type, key, _mainNodes, Mirror(state.SideToSwap));
}

std::shared_ptr<Pattern> HintPatternHandler::LookForRainbowPattern(const FakeSlotHintData& state, Slot& mainSlot,
                                                                   Side side) {
  const Side mirror = Mirror(side);
  if (state.Count(side) < 2 || state.Count(mirror) < 2) return nullptr;
  Slot* key = BeginNodes(state, mainSlot);
  Add(mainSlot, {side});
  Add(mainSlot, {side, side});
  Add(mainSlot, {mirror});
  Add(mainSlot, {mirror, mirror});
  const Side across = Rotate(side, 2);
  const Side otherAcross = Rotate(mirror, 2);
  // A crossing arm joins only when it has two pieces, and only one such arm is taken, so the
  // pattern holds at most 1 + 4 + 2 = 7 pieces.
  if (state.Count(across) >= 2) {
    Add(mainSlot, {across});
    Add(mainSlot, {across, across});
  } else if (state.Count(otherAcross) >= 2) {
    Add(mainSlot, {otherAcross});
    Add(mainSlot, {otherAcross, otherAcross});
  }
  return CreatePattern(PatternType::Rainbow, key, _mainNodes, Mirror(state.SideToSwap));
}

std::shared_ptr<Pattern> HintPatternHandler::LookForBombPattern(const FakeSlotHintData& state, Slot& mainSlot,
                                                                Side side) {
  // Two rotation steps are a quarter turn, as four give the opposite side. Only one turning
  // direction is tested, because a corner turned the other way is found when its other arm leads.
  const Side across = Rotate(side, 2);
  const Side mirror = Rotate(side, 4);
  const Side direction = Mirror(state.SideToSwap);
  if (state.Count(side) >= 2 && state.Count(across) >= 2) {
    Slot* key = BeginNodes(state, mainSlot);
    Add(mainSlot, {side});
    Add(mainSlot, {side, side});
    Add(mainSlot, {across});
    Add(mainSlot, {across, across});
    // The corner already has its five pieces; this adds the nearest piece of any other side with a
    // chain. The search through the list keeps out both arms and the moving piece, which would
    // otherwise be listed twice.
    for (const auto& entry : state.SideToChainCount) {
      if (entry.value < 1) continue;
      Slot* next = Neighbour(&mainSlot, entry.key);
      if (!next || !next->CurrentItemStack) continue;
      if (std::find(_mainNodes.begin(), _mainNodes.end(), next->CurrentItemStack) == _mainNodes.end())
        _mainNodes.push_back(next->CurrentItemStack);
    }
    return CreatePattern(PatternType::Bomb, key, _mainNodes, direction);
  }
  // The T shape: one piece on either side of the slot and two across, 1 + 1 + 1 + 2 = 5.
  if (state.Count(side) >= 1 && state.Count(across) >= 2 && state.Count(mirror) >= 1) {
    Slot* key = BeginNodes(state, mainSlot);
    Add(mainSlot, {side});
    Add(mainSlot, {mirror});
    Add(mainSlot, {across});
    Add(mainSlot, {across, across});
    return CreatePattern(PatternType::Bomb, key, _mainNodes, direction);
  }
  return nullptr;
}

std::shared_ptr<Pattern> HintPatternHandler::LookForPaperPlanePattern(const FakeSlotHintData& state, Slot& mainSlot) {
  const Side ahead = Mirror(state.SideToSwap);
  if (state.Count(ahead) < 1) return nullptr;
  Side chosen = Side::Null;
  // Both sides at right angles to the move are tried, and the first whose corner completes the
  // square is kept.
  for (Side candidate : {Rotate(ahead, 2), Rotate(ahead, 6)}) {
    std::int32_t n = 0;
    if (!state.SideToChainCount.TryGetValue(candidate, n) || n < 1) continue;
    Slot* corner = Neighbour(Neighbour(&mainSlot, candidate), ahead);
    // HasAnyItem has to come before the stack is read on the next line. The colour is compared on
    // the top item that is not an add-on, which may be absent.
    if (!corner || !corner->HasAnyItem() || corner->IsMatchingBlocked()) continue;
    const Item* top = corner->CurrentItemStack->TopNonAddOn();
    if (top && top->Model()->color == state.FakeColor) {
      chosen = candidate;
      break;
    }
  }
  if (chosen == Side::Null) return nullptr;
  Slot* key = BeginNodes(state, mainSlot);
  Add(mainSlot, {ahead});
  Add(mainSlot, {chosen});
  Add(mainSlot, {ahead, chosen});
  // At most one fifth piece of the same colour joins the square: the one on the slot's other side
  // if it fits, otherwise the one beyond the chosen neighbour.
  if (!TryAddPaperPlaneExtraSlot(Neighbour(&mainSlot, Mirror(chosen)), _mainNodes, state.FakeColor))
    TryAddPaperPlaneExtraSlot(Neighbour(Neighbour(&mainSlot, chosen), chosen), _mainNodes, state.FakeColor);
  return CreatePattern(PatternType::PaperPlane, key, _mainNodes, ahead);
}

bool HintPatternHandler::HasEnoughChainInAdjacents(const FakeSlotHintData& state,
                                                   std::span<const SideMinimum> sideToMin) {
  // A side with no entry counts as zero, and an empty list of minimums is met by any candidate.
  return std::all_of(sideToMin.begin(), sideToMin.end(),
                     [&](const SideMinimum& pair) { return state.Count(pair.first) >= pair.second; });
}

void HintPatternHandler::AddItemStackFromSlotAdjacentToMainNodes(Pattern::ItemStackList& mainNodes, Slot& slot,
                                                                 std::span<const Side> sides) {
  Slot* at = &slot;
  for (Side side : sides) {
    at = Neighbour(at, side);
    if (!at) return;
  }
  if (at->CurrentItemStack) mainNodes.push_back(at->CurrentItemStack);
}

std::shared_ptr<Pattern> HintPatternHandler::CreatePattern(PatternType patternType, Slot* keyNode,
                                                           const Pattern::ItemStackList& mainNodes,
                                                           Side hintMoveDirection) {
  // Both checks come before a spare is taken, so a rejected pattern uses up nothing from the pool.
  if (!keyNode || !keyNode->CurrentItemStack) return nullptr;
  for (const auto& stack : mainNodes)
    if (!stack || !stack->ParentSlot()) return nullptr;
  // The search goes on from the last spare taken: the patterns before it were mostly handed out in the same
  // search and are still held, so a search looks at each once rather than all of them for every pattern.
  std::shared_ptr<Pattern> pattern;
  // Looks at each pooled pattern at most once, wrapping at the end, and the pool grows only when
  // all are still held.
  for (std::size_t looked = 0; looked < _patterns.size() && !pattern; ++looked) {
    if (_nextSpare >= _patterns.size()) _nextSpare = 0;
    const auto& spare = _patterns[_nextSpare++];
    // A count of one means that only the pool holds it. The piece list is counted separately,
    // since a caller may keep the list after letting the pattern go.
    if (spare.use_count() == 1 && spare->itemStacks.use_count() == 1) pattern = spare;
  }
  if (!pattern) pattern = _patterns.emplace_back(std::make_shared<Pattern>());
  // A reused pattern still carries its last contents, so every field set here must be overwritten;
  // a field added to Pattern needs a reset here too.
  pattern->type = patternType;
  pattern->keyNode = keyNode;
  pattern->hintMoveDirection = hintMoveDirection;
  pattern->patternColor = BeadColor::None;
  pattern->itemStacks->assign(mainNodes.begin(), mainNodes.end());
  return pattern;
}

bool HintPatternHandler::TryAddPaperPlaneExtraSlot(Slot* tempSlot, Pattern::ItemStackList& mainNodes,
                                                   BeadColor fakeColor) {
  if (!tempSlot || !tempSlot->HasAnyItem()) return false;
  const Item* top = tempSlot->CurrentItemStack->TopNonAddOn();
  if (!top || top->Model()->color != fakeColor) return false;
  mainNodes.push_back(tempSlot->CurrentItemStack);
  return true;
}

}  // namespace tilvane::board
