#include "board/systems/MatchDetectionSystem.h"

#include <algorithm>

#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Pattern.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/MatchPatternHandler.h"

namespace tilvane::board {

namespace {

Slot* Neighbour(const Slot& slot, Side side) {
  Slot* neighbour = nullptr;
  slot.AdjacentSlots.TryGetValue(side, neighbour);
  return neighbour;
}

}  // namespace

void MatchDetectionSystem::SlotFlags::Clear(std::int32_t width, std::int32_t height) {
  _width = width;
  // One more for the index past the board, which stands for no cell.
  _cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 1);
  std::fill(_cells.begin(), _cells.end(), Cell{});
}

void MatchDetectionSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_matchPatternHandler)(_boardOperationsValidator);
}

void MatchDetectionSystem::Initialize() {
  GameplaySystem::Initialize();
  _matchData = &GetFrameData<MatchData>();
  _userActionData = &GetFrameData<UserActionData>();
  _frameBoosterData = &GetFrameData<FrameBoosterData>();
}

void MatchDetectionSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  _quietRevision.reset();
  _passPlanned = false;
  _lastDetection.reset();
}

void MatchDetectionSystem::Update(float) {
  _matchPatternHandler->RecyclePatterns();
  const std::uint64_t revision = SlotContainer->Revision().Value();
  if (_quietRevision == revision) return;
  _quietRevision.reset();
  _slotFlags.Clear(SlotContainer->width, SlotContainer->height);
  if (MayMakePattern()) Detect();
  if (_matchData->CreatedMatches.empty() && ReadsOnlyTrackedCells()) _quietRevision = revision;
}

void MatchDetectionSystem::Detect() {
  // The flags were cleared before the first pass, whose keys and freedoms stay true for the detection.
  _nextPooledChunk = 0;
  const std::uint64_t start = SlotContainer->Revision().Value();
  // The first pass has planned its cells for this region list, and knows whether it is closed.
  const bool followed = _passPlanned && _regionClosed && ReadsOnlyTrackedCells();
  if (followed && _lastDetection) {
    MarkChangedChunks(*_lastDetection);
    FindChangedChunks();
  } else {
    ClearItemStacksMatchingData();
    FindChunks();
  }
  FindMatchPatterns();
  if (followed) {
    _lastDetection = start;
    KeepChunksToWalkAgain();
  } else {
    _lastDetection.reset();
  }
}

void MatchDetectionSystem::KeepChunksToWalkAgain() {
  _rewalk.clear();
  const auto width = static_cast<std::size_t>(SlotContainer->width);
  for (const std::shared_ptr<ItemStackSet>& chunk : _matchData->Chunks) {
    if (chunk->size() < 3) continue;
    for (const ItemStack* stack : *chunk) {
      const Slot* slot = stack->ParentSlot();
      if (!slot || slot->Coord.x < 0 || slot->Coord.y < 0 || slot->Coord.x >= SlotContainer->width ||
          slot->Coord.y >= SlotContainer->height)
        continue;
      const std::int32_t at = _passCellOf[static_cast<std::size_t>(slot->Coord.y) * width + static_cast<std::size_t>(slot->Coord.x)];
      if (at >= 0) _rewalk.push_back(static_cast<std::uint32_t>(at));
    }
  }
}

bool MatchDetectionSystem::MayJoin(std::uint8_t key, std::uint8_t nextKey) {
  if (key == NotMatching || nextKey == NotMatching) return false;
  return key == Composite || nextKey == Composite || (key == nextKey && key >= FirstColour);
}

void MatchDetectionSystem::MarkChangedChunks(std::uint64_t since) {
  _walked.assign(_passCells.size(), 0);
  _toSpread.clear();
  auto mark = [this](std::uint32_t i) {
    if (_walked[i]) return;
    _walked[i] = 1;
    _toSpread.push_back(i);
  };
  // A changed cell may have split a chunk of the quiet detection: the cells it was linked to start what is
  // left of it.
  const std::uint32_t* links = _linkedPassCells.data();
  auto seed = [&](std::uint32_t i) {
    mark(i);
    for (std::uint32_t l = _linkedFrom[i]; l < _linkedFrom[i + 1]; ++l) mark(links[l]);
  };
  for (std::uint32_t i = 0; i < _passCells.size(); ++i)
    if (_passCells[i].slot->CellRevision().Value() > since) seed(i);
  for (std::uint32_t i : _rewalk) seed(i);
  while (!_toSpread.empty()) {
    const std::uint32_t i = _toSpread.back();
    _toSpread.pop_back();
    const std::uint8_t key = KeyOf(_passCells[i].at);
    if (key == NotMatching) continue;
    for (std::uint32_t l = _linkedFrom[i]; l < _linkedFrom[i + 1]; ++l) {
      const std::uint32_t linked = links[l];
      if (!_walked[linked] && MayJoin(key, KeyOf(_passCells[linked].at))) mark(linked);
    }
  }
}

void MatchDetectionSystem::FindChangedChunks() {
  // A run walks only through cells joined to its first: all of them are marked, and the stacks of the cells
  // left alone are neither read nor written.
  for (std::uint32_t i = 0; i < _passCells.size(); ++i)
    if (_walked[i] && _passCells[i].slot->CurrentItemStack) _passCells[i].slot->CurrentItemStack->ClearMatchingData();
  for (std::uint32_t i = 0; i < _passCells.size(); ++i) {
    if (!_walked[i]) continue;
    const Slot& slot = *_passCells[i].slot;
    if (!slot.HasItemStack()) continue;
    const std::uint32_t at = _passCells[i].at;
    if (slot.Coord.x < SlotContainer->CurrentRegionMaxWidth) FindLinearChunk(at, Side::Right, VisitedHorizontally);
    if (slot.Coord.y < SlotContainer->CurrentRegionMaxHeight) FindLinearChunk(at, Side::Top, VisitedVertically);
  }
}

inline std::uint8_t MatchDetectionSystem::FreeKeyOf(const PassCell& cell) {
  const ItemStack* stack = cell.slot->CurrentItemStack.get();
  return stack && stack->IsFullyFree() ? KeyOf(cell.at) : static_cast<std::uint8_t>(NotMatching);
}

inline bool MatchDetectionSystem::StartsPattern(const std::uint8_t* keys, const PassCell& cell) {
  if (keys[cell.at] == NotMatching) return false;
  // A stack of several pieces is compared piece by piece by the detection: here it matches any neighbour.
  auto joins = [keys](std::uint32_t a, std::uint32_t b) {
    const std::uint8_t first = keys[a], second = keys[b];
    if (first == NotMatching || second == NotMatching) return false;
    if (first == Composite || second == Composite) return true;
    return first == second && first >= FirstColour;
  };
  const bool toRight = joins(cell.at, cell.right);
  const bool toTop = joins(cell.at, cell.top);
  if (!toRight && !toTop) return false;
  if (toRight && joins(cell.right, cell.rightRight)) return true;
  if (toTop && joins(cell.top, cell.topTop)) return true;
  // The square whose lower left cell this is: three of its four sides must match.
  return int{toRight} + int{toTop} + int{joins(cell.top, cell.topRight)} + int{joins(cell.right, cell.rightTop)} >= 3;
}

bool MatchDetectionSystem::MayMakePattern() {
  if (!_passPlanned || _passRegionData != Slots->data() || _passRegionSize != Slots->size() ||
      _plannedWidth != SlotContainer->width || _plannedHeight != SlotContainer->height)
    PlanFirstPass();
  // Where a run may leave the region, a pattern's cells may lie outside the cells walked here.
  if (!_regionClosed) return true;
  const std::uint64_t now = SlotContainer->Revision().Value();
  std::uint8_t* keys = _freeKeys.data();
  const bool tracked = ReadsOnlyTrackedCells();
  bool found = false;
  if (_keysAsOf && tracked) {
    // Only the keys of the cells changed since can differ, and only a comparison that reads one of them can
    // give another answer than the last pass's.
    const std::uint64_t since = *_keysAsOf;
    if (++_passNumber == 0) {
      std::fill(_testedInPass.begin(), _testedInPass.end(), 0);
      _passNumber = 1;
    }
    _changedReaders.clear();
    for (std::uint32_t i = 0; i < _passCells.size(); ++i) {
      const PassCell& cell = _passCells[i];
      if (cell.slot->CellRevision().Value() <= since) continue;
      keys[cell.at] = FreeKeyOf(cell);
      // Neighbouring changed cells share most of their readers: each is listed once.
      for (std::uint32_t reader : _passCellsReading[cell.at]) {
        if (_testedInPass[reader] == _passNumber) continue;
        _testedInPass[reader] = _passNumber;
        _changedReaders.push_back(reader);
      }
    }
    if (!_starter) {
      for (std::uint32_t reader : _changedReaders)
        if (StartsPattern(keys, _passCells[reader])) {
          _starter = reader;
          break;
        }
    } else if (_testedInPass[*_starter] == _passNumber) {
      // The cell that started a pattern last time may not any more; another, left alone, may still.
      _starter.reset();
      FindStarter();
    }
    found = _starter.has_value();
  } else {
    // The locks are read first: the pieces of a stack that is not fully free (one still falling) are left to
    // the detection, should there be one.
    for (const PassCell& cell : _passCells) keys[cell.at] = FreeKeyOf(cell);
    _starter.reset();
    FindStarter();
    found = _starter.has_value();
  }
  // The first pass changes nothing: the count it started at still stands for what it read.
  if (tracked)
    _keysAsOf = now;
  else
    _keysAsOf.reset();
  return found;
}

void MatchDetectionSystem::FindStarter() {
  const std::uint8_t* keys = _freeKeys.data();
  for (std::uint32_t i = 0; i < _passCells.size(); ++i)
    if (StartsPattern(keys, _passCells[i])) {
      _starter = i;
      return;
    }
}

void MatchDetectionSystem::PlanFirstPass() {
  _passPlanned = true;
  _readsOnlyTrackedCells = false;
  _passRegionData = Slots->data();
  _passRegionSize = Slots->size();
  _plannedWidth = SlotContainer->width;
  _plannedHeight = SlotContainer->height;
  const std::uint32_t none = static_cast<std::uint32_t>(_plannedWidth) * static_cast<std::uint32_t>(_plannedHeight);
  _noCell = none;
  _freeKeys.assign(none + 1, NotMatching);
  std::vector<bool> inRegion(none + 1, false);
  auto indexOf = [this](const Slot* slot) { return CellOf(slot); };
  auto step = [](const Slot* slot, Side side) { return slot ? Neighbour(*slot, side) : nullptr; };
  _passCells.clear();
  for (Slot* slot : *Slots) {
    inRegion[indexOf(slot)] = true;
    const Slot* right = step(slot, Side::Right);
    const Slot* top = step(slot, Side::Top);
    _passCells.push_back({slot, indexOf(slot), indexOf(right), indexOf(top), indexOf(step(right, Side::Right)),
                          indexOf(step(top, Side::Top)), indexOf(step(top, Side::Right)),
                          indexOf(step(right, Side::Top))});
  }
  _keysAsOf.reset();
  _starter.reset();
  _lastDetection.reset();
  _keys.assign(none + 1, NotMatching);
  _keyRevisions.assign(none + 1, NoRevision);
  std::vector<std::int32_t>& passOf = _passCellOf;
  passOf.assign(none + 1, -1);
  for (std::uint32_t i = 0; i < _passCells.size(); ++i) passOf[_passCells[i].at] = static_cast<std::int32_t>(i);
  std::vector<std::vector<std::uint32_t>> linked(_passCells.size());
  auto link = [&](std::uint32_t i, std::uint32_t cell) {
    const std::int32_t other = passOf[cell];
    if (cell == none || other < 0) return;
    const auto j = static_cast<std::uint32_t>(other);
    for (auto [from, to] : {std::pair{i, j}, std::pair{j, i}})
      if (std::find(linked[from].begin(), linked[from].end(), to) == linked[from].end()) linked[from].push_back(to);
  };
  for (std::uint32_t i = 0; i < _passCells.size(); ++i) {
    link(i, _passCells[i].right);
    link(i, _passCells[i].top);
  }
  _linkedFrom.assign(1, 0);
  _linkedPassCells.clear();
  for (const std::vector<std::uint32_t>& cells : linked) {
    _linkedPassCells.insert(_linkedPassCells.end(), cells.begin(), cells.end());
    _linkedFrom.push_back(static_cast<std::uint32_t>(_linkedPassCells.size()));
  }
  _testedInPass.assign(_passCells.size(), 0);
  _passNumber = 0;
  // Every cell a run may reach from a region cell, stepping Right or Top.
  _cellSlots.assign(none + 1, nullptr);
  _steps.assign(2 * (none + 1), none);
  std::vector<Slot*> toReach(Slots->begin(), Slots->end());
  while (!toReach.empty()) {
    Slot* slot = toReach.back();
    toReach.pop_back();
    const std::uint32_t at = indexOf(slot);
    if (at == none || _cellSlots[at]) continue;
    _cellSlots[at] = slot;
    for (Side side : {Side::Right, Side::Top}) {
      Slot* next = Neighbour(*slot, side);
      _steps[2 * at + (side == Side::Top ? 1 : 0)] = indexOf(next);
      if (next) toReach.push_back(next);
    }
  }
  _passCellsReading.assign(none + 1, {});
  for (std::uint32_t i = 0; i < _passCells.size(); ++i) {
    const PassCell& cell = _passCells[i];
    for (std::uint32_t read : {cell.at, cell.right, cell.top, cell.rightRight, cell.topTop, cell.topRight, cell.rightTop})
      if (read != none) _passCellsReading[read].push_back(i);
  }
  _regionClosed = std::all_of(Slots->begin(), Slots->end(), [&](const Slot* slot) {
    for (Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom})
      if (const Slot* next = Neighbour(*slot, side); next && !inRegion[indexOf(next)]) return false;
    return true;
  });
}

std::uint32_t MatchDetectionSystem::CellOf(const Slot* slot) const {
  if (!slot || slot->Coord.x < 0 || slot->Coord.y < 0 || slot->Coord.x >= _plannedWidth ||
      slot->Coord.y >= _plannedHeight)
    return _noCell;
  return static_cast<std::uint32_t>(slot->Coord.y) * static_cast<std::uint32_t>(_plannedWidth) +
         static_cast<std::uint32_t>(slot->Coord.x);
}

bool MatchDetectionSystem::ReadsOnlyTrackedCells() {
  if (_readsOnlyTrackedCells && _passPlanned && _passRegionData == Slots->data() && _passRegionSize == Slots->size())
    return true;
  const BoardRevision* tracked = &SlotContainer->Revision();
  for (const Slot* slot : *Slots) {
    if (slot->Revision() != tracked) return false;
    for (Side side : {Side::Right, Side::Top})
      if (const Slot* next = Neighbour(*slot, side); next && next->Revision() != tracked) return false;
  }
  _readsOnlyTrackedCells = true;
  return true;
}

void MatchDetectionSystem::ClearItemStacksMatchingData() {
  for (Slot* slot : *Slots)
    if (slot->CurrentItemStack) slot->CurrentItemStack->ClearMatchingData();
}

void MatchDetectionSystem::FindChunks() {
  for (Slot* slot : *Slots) {
    if (!slot->HasItemStack()) continue;
    std::uint32_t at = CellOf(slot);
    // The region list was refilled in place since the cells were worked out.
    if (at == _noCell || _cellSlots[at] != slot) {
      PlanFirstPass();
      at = CellOf(slot);
    }
    if (slot->Coord.x < SlotContainer->CurrentRegionMaxWidth) FindLinearChunk(at, Side::Right, VisitedHorizontally);
    if (slot->Coord.y < SlotContainer->CurrentRegionMaxHeight) FindLinearChunk(at, Side::Top, VisitedVertically);
  }
}

void MatchDetectionSystem::FindLinearChunk(std::uint32_t cell, Side side, SlotFlag visited) {
  if (!SlotFlags::Add(_slotFlags[cell], visited)) return;
  std::uint8_t key = KeyOf(cell);
  if (key == NotMatching) return;
  // The walk goes on through visited slots: a run first entered in its middle is found whole from its
  // first slot, and the longer run's counts replace the shorter one's.
  const std::uint32_t* steps = Steps(side);
  std::int32_t count = 0;
  std::uint32_t current = cell;
  for (std::uint32_t next = steps[2 * current]; next != _noCell; next = steps[2 * current]) {
    const std::uint8_t nextKey = KeyOf(next);
    if (key == NotMatching || nextKey == NotMatching) break;
    if (key == Composite || nextKey == Composite) {
      if (!DoStacksMatch(current, next)) break;
    } else if (key != nextKey || key < FirstColour) {
      break;
    }
    SlotFlags::Add(_slotFlags[next], visited);
    ++count;
    key = nextKey;
    current = next;
  }
  if (count > 0) SetStacksMatchingData(cell, count, side);
}

std::uint8_t MatchDetectionSystem::WorkOutKeyOf(std::uint32_t at) {
  const Slot& slot = *_cellSlots[at];
  const std::uint64_t revision = slot.CellRevision().Value();
  _keys[at] = WorkOutKey(slot);
  _keyRevisions[at] = slot.Revision() == &SlotContainer->Revision() ? revision : NoRevision;
  return _keys[at];
}

std::uint8_t MatchDetectionSystem::WorkOutKey(const Slot& slot) {
  // The lock is the stack's own field; the blocking pieces and tiles are further away. The slot's matching
  // block (a blocking piece or tile) is read here in one pass with the piece's colour.
  const ItemStack* stack = slot.CurrentItemStack.get();
  if (!stack || !IsFreeForMatching(*stack)) return NotMatching;
  const ItemStack::ItemList& items = stack->Items();
  for (const std::shared_ptr<Item>& item : items)
    if (item && item->Model()->doesBlockMatching) return NotMatching;
  for (const std::shared_ptr<Tile>& tile : slot.Tiles())
    if (tile && tile->Model()->doesBlockMatching) return NotMatching;
  if (items.size() != 1) return Composite;
  const Item* item = items.front().get();
  if (!item || !item->Model()->isMatchable) return NeverMatching;
  return static_cast<std::uint8_t>(FirstColour + static_cast<std::uint8_t>(item->Model()->color));
}

bool MatchDetectionSystem::DoStacksMatch(std::uint32_t cell, std::uint32_t next) const {
  return _boardOperationsValidator->DoesMatch(_cellSlots[cell]->CurrentItemStack.get(),
                                              _cellSlots[next]->CurrentItemStack.get());
}

bool MatchDetectionSystem::IsFreeForMatching(const ItemStack& itemStack) {
  return itemStack.LockState.IsFreeOrLockedBy(LockCause::Gravity);
}

void MatchDetectionSystem::SetStacksMatchingData(std::uint32_t cell, std::int32_t count, Side side) {
  if (count == 0) return;
  const std::shared_ptr<ItemStackSet>& chunk = NewChunk();
  const Side mirror = side == Side::Top ? Side::Bottom : Side::Left;
  const std::uint32_t* steps = Steps(side);
  // Whether a stack of the chunk is locked, read as the stacks join it.
  bool locked = false;
  std::uint32_t current = cell;
  for (std::int32_t i = 0; i <= count && current != _noCell; ++i, current = steps[2 * current]) {
    ItemStack& stack = *_cellSlots[current]->CurrentItemStack;
    // A stack that an earlier stack of this run brought in already points at this chunk.
    if (stack.CurrentMatchChunk != chunk && stack.CurrentMatchChunk && !stack.CurrentMatchChunk->empty()) {
      // The stack already belongs to a crossing run: that chunk joins this one.
      const std::shared_ptr<ItemStackSet> joined = stack.CurrentMatchChunk;
      for (ItemStack* member : *joined) {
        chunk->insert(member);
        member->CurrentMatchChunk = chunk;  // every member points at the chunk it is in
        locked = locked || !member->IsFullyFree();
      }
      std::erase(_matchData->Chunks, joined);
    }
    if (stack.CurrentMatchChunk != chunk) {
      chunk->insert(&stack);
      stack.CurrentMatchChunk = chunk;
      locked = locked || !stack.IsFullyFree();
    }
    stack.CountOfCurrentMatchingAdjacents.Set(side, count - i);
    stack.CountOfCurrentMatchingAdjacents.Set(mirror, i);
  }
  // A chunk with a locked stack is left out, and so is any crossing run that joins it later.
  if (!locked) AddChunk(chunk);
}

void MatchDetectionSystem::AddChunk(const std::shared_ptr<ItemStackSet>& chunk) {
  bool mayShare = false;
  for (ItemStack* stack : *chunk) {
    const Slot* slot = stack->ParentSlot();
    const bool alreadyRecorded = !slot || !_slotFlags.Add(*slot, InRecordedChunk);
    mayShare = mayShare || alreadyRecorded;
  }
  if (mayShare) {
    for (const std::shared_ptr<ItemStackSet>& recorded : _matchData->Chunks) {
      const bool sharesAStack =
          std::any_of(chunk->begin(), chunk->end(), [&](ItemStack* stack) { return recorded->contains(stack); });
      if (!sharesAStack) continue;
      for (ItemStack* stack : *chunk) recorded->insert(stack);
      return;
    }
  }
  _matchData->Chunks.push_back(chunk);
}

void MatchDetectionSystem::FindMatchPatterns() {
  for (const std::shared_ptr<ItemStackSet>& chunk : _matchData->Chunks) {
    if (chunk->size() < 3) continue;
    // Stacks of the chunk outside its one pattern are left alone this frame.
    if (std::shared_ptr<Pattern> pattern = _matchPatternHandler->GetChunkMatchPattern(*chunk)) {
      FixPatternKeyNode(*pattern);
      _matchData->CreatedMatches.push_back(std::move(pattern));
    }
  }
}

void MatchDetectionSystem::FixPatternKeyNode(Pattern& pattern) {
  Slot* key = pattern.keyNode;
  // The explosive goes where the player moved a piece to, or where the other piece of the swap landed;
  // the glove's swap counts only when the player's swaps touched none of the pattern.
  Slot* swapSlot = GetKeySlotFromSwaps(_userActionData->ExecutedSwaps, pattern);
  if (!swapSlot) swapSlot = GetKeySlotFromSwaps(_frameBoosterData->ExecutedGloveSwaps, pattern);
  if (swapSlot) key = swapSlot;
  if (key && key->CurrentItemStack && key->CurrentItemStack->IsSwappingBlocked()) {
    for (const std::shared_ptr<ItemStack>& stack : *pattern.itemStacks) {
      if (!stack || !stack->ParentSlot() || stack->ParentSlot() == key || stack->IsSwappingBlocked()) continue;
      key = stack->ParentSlot();
      break;
    }
  }
  pattern.keyNode = key;
}

Slot* MatchDetectionSystem::GetKeySlotFromSwaps(const std::vector<std::shared_ptr<ExecutedSwapData>>& swaps,
                                                const Pattern& pattern) {
  auto holdsPatternStack = [&pattern](const Slot* slot) {
    if (!slot || !slot->CurrentItemStack) return false;
    const auto& stacks = *pattern.itemStacks;
    return std::find(stacks.begin(), stacks.end(), slot->CurrentItemStack) != stacks.end();
  };
  for (const std::shared_ptr<ExecutedSwapData>& swap : swaps) {
    if (!swap) continue;
    if (holdsPatternStack(swap->DestinationSlot)) return swap->DestinationSlot;
    if (holdsPatternStack(swap->OriginSlot)) return swap->OriginSlot;
  }
  return nullptr;
}

const std::shared_ptr<ItemStackSet>& MatchDetectionSystem::NewChunk() {
  // A set still pointed at by a stack of an earlier frame must keep its members for that stack's sake.
  while (_nextPooledChunk < _chunkPool.size()) {
    const std::shared_ptr<ItemStackSet>& pooled = _chunkPool[_nextPooledChunk++];
    if (pooled.use_count() != 1) continue;
    pooled->clear();
    return pooled;
  }
  _chunkPool.push_back(std::make_shared<ItemStackSet>());
  _nextPooledChunk = _chunkPool.size();
  return _chunkPool.back();
}

}  // namespace tilvane::board
