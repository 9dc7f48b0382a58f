#include "board/systems/MatchDetectionSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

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
#include "board/systems/GravityEffectSystem.h"
#include "board/systems/MatchPatternHandler.h"
#include "board/systems/MatchStartMasks.h"

namespace tilvane::board {

namespace {

Slot* Neighbour(const Slot& slot, Side side) {
  Slot* neighbour = nullptr;
  slot.AdjacentSlots.TryGetValue(side, neighbour);
  return neighbour;
}

// ItemStack::ClearMatchingData, done in place while the counts hold the four straight sides in the order a clear
// leaves them (as detection always leaves them).
inline void ClearCounts(ItemStack& stack) {
  SideMap<std::int32_t>& counts = stack.CountOfCurrentMatchingAdjacents;
  SideMap<std::int32_t>::Entry* entries = counts.begin();
  if (counts.Count() == 4 && entries[0].key == Side::Top && entries[1].key == Side::Right &&
      entries[2].key == Side::Left && entries[3].key == Side::Bottom)
    entries[0].value = entries[1].value = entries[2].value = entries[3].value = 0;
  else
    stack.ClearMatchingData();
}

// A count set on a map whose sides are not in the order a clear leaves them.
[[gnu::noinline]] void SetCountOfAnotherOrder(SideMap<std::int32_t>& counts, Side side, std::int32_t value) {
  counts.Set(side, value);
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
  in.Optional(_gravityEffectSystem);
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
  ForgetChanges();
}

void MatchDetectionSystem::Update(float) {
  _matchPatternHandler->RecyclePatterns();
  const std::uint64_t revision = SlotContainer->Revision().Value();
  if (_quietRevision == revision) {
    // Nothing changed since the last first pass: the lists the board keeps from now on hold every later change.
    // (The last first pass, if it read only tracked cells, was at this very count.)
    if (_keysAsOf) {
      _listingsSeen = SlotContainer->Revision().ListingsCleared();
      _listingsFollowed = true;
    }
    return;
  }
  _quietRevision.reset();
  if (MayMakePattern()) Detect();
  if (_matchData->CreatedMatches.empty() && ReadsOnlyTrackedCells()) _quietRevision = revision;
}

void MatchDetectionSystem::Detect() {
  // The first pass's keys and freedoms stay true for the detection.
  _slotFlags.Clear(SlotContainer->width, SlotContainer->height);
  const std::uint64_t start = SlotContainer->Revision().Value();
  // The first pass has planned its cells for this region list, and knows whether it is closed.
  const bool followed = _passPlanned && _regionClosed && ReadsOnlyTrackedCells();
  if (_chunkOf.size() != _cellSlots.size()) _chunkOf.assign(_cellSlots.size(), 0);
  _matchData->Chunks.clear();
  const std::uint32_t plans = _plansMade;
  _squaresMayForm = true;
  if (followed && _lastDetection) {
    MarkChangedChunks();
    FindChangedChunks();
  } else {
    // With the masks, this step's first pass has set every region cell's key in them, unless the walk plans the
    // pass again.
    _squaresMayForm = !(_maskPass && _regionClosed) || _startMasks.Starts(_spreadMask.data());
    ClearItemStacksMatchingData();
    FindChunks();
    if (plans != _plansMade) _squaresMayForm = true;
  }
  ForgetChanges();
  RecordChunks();
  FindMatchPatterns();
  // A walk that planned the first pass again (the region list was refilled in place) is not followed on.
  if (followed && plans == _plansMade) {
    _lastDetection = start;
    if (!_maskPass) KeepChunksToWalkAgain();
  } else {
    _lastDetection.reset();
  }
  ClearChunks();
}

[[gnu::flatten]] void MatchDetectionSystem::KeepChunksToWalkAgain() {
  _rewalk.clear();
  for (std::uint32_t id : _recorded) {
    const Chunk& chunk = _chunks[id];
    if (!chunk.patterned) continue;
    for (std::uint32_t cell : chunk.cells)
      if (const std::int32_t at = _passCellOf[cell]; at >= 0) _rewalk.push_back(static_cast<std::uint32_t>(at));
  }
}

[[gnu::flatten]] void MatchDetectionSystem::RecordChunks() {
  for (std::uint32_t id : _recorded) {
    Chunk& chunk = _chunks[id];
    chunk.stacks.clear();
    for (std::uint32_t cell : chunk.cells) chunk.stacks.push_back(_cellSlots[cell]->CurrentItemStack.get());
    _matchData->Chunks.push_back(&chunk.stacks);
  }
}

void MatchDetectionSystem::ClearChunks() {
  for (std::uint32_t id : _recorded)
    for (ItemStack* stack : _chunks[id].stacks) ClearCounts(*stack);
  for (std::uint32_t id = 0; id < _chunksUsed; ++id)
    for (std::uint32_t cell : _chunks[id].cells) _chunkOf[cell] = 0;
  _chunksUsed = 0;
  _recorded.clear();
}

bool MatchDetectionSystem::MayJoin(std::uint8_t key, std::uint8_t nextKey) {
  if (key == NotMatching || nextKey == NotMatching) return false;
  return key == Composite || nextKey == Composite || (key == nextKey && key >= FirstColour);
}

void MatchDetectionSystem::MarkChangedChunks() {
  _walked.assign((_passCells.size() + 63) / 64, 0);
  if (_maskPass) {
    // Only a chunk with a cell that starts a pattern among the fully free stacks can make one: the masks hold
    // this step's keys, and the marking spreads from those cells through the joins of every region cell's key
    // to the whole of their chunks.
    _squaresMayForm = _startMasks.Starts(_spreadMask.data());
    _keyMasks.Joins(_joinsRight.data(), _joinsTop.data());
    _keyMasks.Grow(_spreadMask.data(), _joinsRight.data(), _joinsTop.data());
    for (std::size_t w = 0; w < _spreadMask.size(); ++w)
      for (std::uint64_t word = _spreadMask[w]; word != 0; word &= word - 1) {
        const std::uint32_t i = _passCellOfBit[w * 64 + static_cast<std::size_t>(std::countr_zero(word))];
        _walked[i >> 6] |= std::uint64_t{1} << (i & 63);
      }
    return;
  }
  _toSpread.clear();
  auto mark = [this](std::uint32_t i) {
    std::uint64_t& word = _walked[i >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    if ((word & bit) != 0) return;
    word |= bit;
    _toSpread.push_back(i);
  };
  // A changed cell may have split a chunk of the quiet detection: the cells it was linked to start what is
  // left of it.
  const std::uint32_t* links = _linkedPassCells.data();
  auto seed = [&](std::uint32_t i) {
    mark(i);
    for (std::uint32_t l = _linkedFrom[i]; l < _linkedFrom[i + 1]; ++l) mark(links[l]);
  };
  ForEachBit(_changedSinceDetection, seed);
  for (std::uint32_t i : _rewalk) seed(i);
  while (!_toSpread.empty()) {
    const std::uint32_t i = _toSpread.back();
    _toSpread.pop_back();
    const std::uint8_t key = KeyOf(_passCells[i].at);
    if (key == NotMatching) continue;
    for (std::uint32_t l = _linkedFrom[i]; l < _linkedFrom[i + 1]; ++l) {
      const std::uint32_t linked = links[l];
      if (!IsWalked(linked) && MayJoin(key, KeyOf(_passCells[linked].at))) mark(linked);
    }
  }
}

void MatchDetectionSystem::FindChangedChunks() {
  // A run walks only through cells joined to its first: all of them are marked, and the stacks of the cells
  // left alone are neither read nor written.
  _freeKeysHold = true;
  const std::int32_t maxWidth = SlotContainer->CurrentRegionMaxWidth;
  const std::int32_t maxHeight = SlotContainer->CurrentRegionMaxHeight;
  const PassCell* passCells = _passCells.data();
  const std::uint32_t* chunkOf = _chunkOf.data();
  // With the masks, the marking has worked out which cells join their neighbours, and this step's first pass
  // has set every region cell's key in them; a run stays in the region, so the runs read the keys there.
  const bool masks = _maskPass;
  const std::uint32_t* passBits = _passBits.data();
  const std::uint64_t* joinsRight = _joinsRight.data();
  const std::uint64_t* joinsTop = _joinsTop.data();
  const std::uint8_t* maskedKeys = _maskedKeys.data();
  // The walked cells in the order of the first pass's cells.
  ForEachBit(_walked, [&](std::uint32_t i) {
    const PassCell& cell = passCells[i];
    const Slot& slot = *cell.slot;
    ItemStack* stack = slot.CurrentItemStack.get();
    if (!stack) return;
    const std::uint32_t at = cell.at;
    // Every walked stack is cleared before anything is written to it: here, or by the first run to reach it.
    if (chunkOf[at] == 0) ClearCounts(*stack);
    const bool toRight = slot.Coord.x < maxWidth, toTop = slot.Coord.y < maxHeight;
    if (!masks) {
      if (toRight) FindLinearChunk(at, Side::Right, VisitedHorizontally);
      if (toTop) FindLinearChunk(at, Side::Top, VisitedVertically);
      return;
    }
    const std::uint32_t word = passBits[i] >> 6, shift = passBits[i] & 63;
    if (toRight && ((joinsRight[word] >> shift) & 1) != 0)
      FindLinearChunkOnKeys(at, Side::Right, VisitedHorizontally, maskedKeys);
    if (toTop && ((joinsTop[word] >> shift) & 1) != 0)
      FindLinearChunkOnKeys(at, Side::Top, VisitedVertically, maskedKeys);
  });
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
  const std::uint64_t listingsCleared = SlotContainer->Revision().ListingsCleared();
  std::uint8_t* keys = _freeKeys.data();
  const bool tracked = ReadsOnlyTrackedCells();
  const auto count = static_cast<std::uint32_t>(_passCells.size());
  const BoardRevision* const* revisions = _passRevisions.data();
  bool found = false;
  if (_keysAsOf && tracked && _maskPass) {
    // Only the keys of the cells changed since can differ; the masks answer for the whole region at once.
    const std::uint64_t since = *_keysAsOf;
    bool changed = false;
    // A cell listed more than once is passed once.
    if (++_passNumber == 0) {
      std::fill(_testedInPass.begin(), _testedInPass.end(), 0);
      _passNumber = 1;
    }
    std::uint32_t* tested = _testedInPass.data();
    const std::uint32_t number = _passNumber;
    auto pass = [&](std::uint32_t i) {
      if (tested[i] == number) return;
      tested[i] = number;
      if (revisions[i]->Value() <= since) return;
      changed = PassMaskedCell(i) || changed;
    };
    if (!ListedPassCells(pass)) {
      std::uint32_t i = 0;
      // Most cells have not changed: four at a time are passed over with one test.
      for (; i + 4 <= count; i += 4) {
        if (revisions[i]->Value() <= since && revisions[i + 1]->Value() <= since &&
            revisions[i + 2]->Value() <= since && revisions[i + 3]->Value() <= since)
          continue;
        for (std::uint32_t j = i; j < i + 4; ++j) pass(j);
      }
      for (; i < count; ++i) pass(i);
    }
    if (changed) _masksStartPattern = _startMasks.AnyCellStartsPattern();
    found = _masksStartPattern;
  } else if (_keysAsOf && tracked) {
    // Only the keys of the cells changed since can differ, and only a comparison that reads one of them can
    // give another answer than the last pass's.
    const std::uint64_t since = *_keysAsOf;
    if (++_passNumber == 0) {
      std::fill(_testedInPass.begin(), _testedInPass.end(), 0);
      _passNumber = 1;
    }
    _changedReaders.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
      if (revisions[i]->Value() <= since) continue;
      const PassCell& cell = _passCells[i];
      ListAsChanged(i);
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
    if (_maskPass) {
      _startMasks.Clear();
      _keyMasks.Clear();
      for (std::uint32_t i = 0; i < count; ++i) {
        keys[_passCells[i].at] = NotMatching;
        _maskedKeys[_passCells[i].at] = NotMatching;
        PassMaskedCell(i);
      }
      _masksStartPattern = _startMasks.AnyCellStartsPattern();
    } else {
      for (const PassCell& cell : _passCells) keys[cell.at] = FreeKeyOf(cell);
    }
    if (_lastDetection && !_maskPass)
      for (std::uint32_t i = 0; i < count; ++i)
        if (revisions[i]->Value() > *_lastDetection) ListAsChanged(i);
    _starter.reset();
    if (!_maskPass) FindStarter();
    found = _maskPass ? _masksStartPattern : _starter.has_value();
  }
  // The first pass changes nothing: the count it started at still stands for what it read.
  if (tracked) {
    _keysAsOf = now;
    _listingsSeen = listingsCleared;
    _listingsFollowed = true;
  } else {
    _keysAsOf.reset();
  }
  return found;
}

template <class Visit>
bool MatchDetectionSystem::ListedPassCells(Visit&& visit) {
  const BoardRevision& board = SlotContainer->Revision();
  if (!_listingsFollowed) return false;
  const std::vector<std::uint32_t>* taken = nullptr;
  if (const std::uint64_t cleared = board.ListingsCleared(); cleared != _listingsSeen) {
    // Gravity takes the list at most once a step: what it took holds the cells listed since the last pass.
    if (cleared != _listingsSeen + 1 || !_gravityEffectSystem) return false;
    taken = _gravityEffectSystem->CellsChangedSinceLastStep();
    if (!taken) return false;
  }
  const std::int32_t* passCellOf = _passCellOf.data();
  const auto width = static_cast<std::uint32_t>(_plannedWidth);
  const auto height = static_cast<std::uint32_t>(_plannedHeight);
  auto visitListed = [&](const std::vector<std::uint32_t>& tags) {
    for (const std::uint32_t tag : tags) {
      const Int2 coord = Slot::CoordOfChangeListTag(tag);
      // A negative coordinate reads as a large one.
      const auto x = static_cast<std::uint32_t>(coord.x), y = static_cast<std::uint32_t>(coord.y);
      if (x >= width || y >= height) continue;
      if (const std::int32_t at = passCellOf[y * width + x]; at >= 0) visit(static_cast<std::uint32_t>(at));
    }
  };
  if (taken) visitListed(*taken);
  visitListed(board.ChangedCells());
  return true;
}

bool MatchDetectionSystem::PassMaskedCell(std::uint32_t passCell) {
  const PassCell& cell = _passCells[passCell];
  const std::uint32_t at = cell.at;
  const std::uint8_t key = KeyOf(at);
  const std::uint32_t bit = _passBits[passCell];
  if (std::uint8_t& held = _maskedKeys[at]; held != key) {
    _keyMasks.SetBit(bit, key);
    held = key;
  }
  // A cell that matches nothing is left out whatever its locks.
  std::uint8_t freeKey = NotMatching;
  if (key != NotMatching)
    if (const ItemStack* stack = cell.slot->CurrentItemStack.get(); stack && stack->IsFullyFree()) freeKey = key;
  std::uint8_t& held = _freeKeys[at];
  if (held == freeKey) return false;
  _startMasks.SetBit(bit, freeKey);
  held = freeKey;
  return true;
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
  ++_plansMade;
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
  _changedSinceDetection.assign((_passCells.size() + 63) / 64, 0);
  _keys.assign(none + 1, NotMatching);
  _keyRevisions.assign(none + 1, NoRevision);
  std::vector<std::int32_t>& passOf = _passCellOf;
  passOf.assign(none + 1, -1);
  for (std::uint32_t i = 0; i < _passCells.size(); ++i) passOf[_passCells[i].at] = static_cast<std::int32_t>(i);
  // The masks stand for the first pass where every region cell's Right and Top neighbours, when they are region
  // cells, are the cells beside it on the board.
  auto regionCell = [&](std::uint32_t cell) { return cell != none && passOf[cell] >= 0 ? cell : none; };
  const auto width = static_cast<std::uint32_t>(_plannedWidth);
  const auto height = static_cast<std::uint32_t>(_plannedHeight);
  _maskPass = _startMasks.Plan(width, height) && _keyMasks.Plan(width, height);
  for (std::uint32_t i = 0; i < _passCells.size() && _maskPass; ++i) {
    const PassCell& cell = _passCells[i];
    if (cell.at == none || passOf[cell.at] != static_cast<std::int32_t>(i)) {
      _maskPass = false;
      break;
    }
    const std::uint32_t besideRight = cell.at % width + 1 < width ? cell.at + 1 : none;
    const std::uint32_t besideTop = cell.at / width + 1 < height ? cell.at + width : none;
    _maskPass = regionCell(cell.right) == regionCell(besideRight) && regionCell(cell.top) == regionCell(besideTop);
  }
  _maskedKeys.assign(none + 1, NotMatching);
  _regionMask.assign(_maskPass ? _keyMasks.Words() : 0, 0);
  _spreadMask.assign(_regionMask.size(), 0);
  _joinsRight.assign(_regionMask.size(), 0);
  _joinsTop.assign(_regionMask.size(), 0);
  _passBits.clear();
  _passCellOfBit.assign(_regionMask.size() * 64, 0);
  for (std::uint32_t i = 0; i < _passCells.size() && _maskPass; ++i) {
    const std::uint32_t bit = _keyMasks.BitOf(_passCells[i].at);
    _passBits.push_back(bit);
    _passCellOfBit[bit] = i;
    _regionMask[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  }
  // The cells' links and readers serve the first pass and the marking without the masks.
  std::vector<std::vector<std::uint32_t>> linked(_maskPass ? 0 : _passCells.size());
  auto link = [&](std::uint32_t i, std::uint32_t cell) {
    const std::int32_t other = passOf[cell];
    if (cell == none || other < 0) return;
    const auto j = static_cast<std::uint32_t>(other);
    for (auto [from, to] : {std::pair{i, j}, std::pair{j, i}})
      if (std::find(linked[from].begin(), linked[from].end(), to) == linked[from].end()) linked[from].push_back(to);
  };
  for (std::uint32_t i = 0; i < _passCells.size() && !_maskPass; ++i) {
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
  _passCellsReading.assign(_maskPass ? 0 : none + 1, {});
  for (std::uint32_t i = 0; i < _passCells.size() && !_maskPass; ++i) {
    const PassCell& cell = _passCells[i];
    for (std::uint32_t read : {cell.at, cell.right, cell.top, cell.rightRight, cell.topTop, cell.topRight, cell.rightTop})
      if (read != none) _passCellsReading[read].push_back(i);
  }
  _regionClosed = std::all_of(Slots->begin(), Slots->end(), [&](const Slot* slot) {
    for (Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom})
      if (const Slot* next = Neighbour(*slot, side); next && !inRegion[indexOf(next)]) return false;
    return true;
  });
  _passRevisions.clear();
  for (const PassCell& cell : _passCells) _passRevisions.push_back(&cell.slot->CellRevision());
  _masksStartPattern = false;
}

std::uint32_t MatchDetectionSystem::CellOf(const Slot* slot) const {
  if (!slot || slot->Coord.x < 0 || slot->Coord.y < 0 || slot->Coord.x >= _plannedWidth ||
      slot->Coord.y >= _plannedHeight)
    return _noCell;
  return static_cast<std::uint32_t>(slot->Coord.y) * static_cast<std::uint32_t>(_plannedWidth) +
         static_cast<std::uint32_t>(slot->Coord.x);
}

bool MatchDetectionSystem::FindWhetherReadsOnlyTrackedCells() {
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
    if (slot->CurrentItemStack) ClearCounts(*slot->CurrentItemStack);
}

void MatchDetectionSystem::FindChunks() {
  _freeKeysHold = false;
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
  WalkRun(cell, side, visited, [this](std::uint32_t at) { return KeyOf(at); });
}

void MatchDetectionSystem::FindLinearChunkOnKeys(std::uint32_t cell, Side side, SlotFlag visited,
                                                 const std::uint8_t* keys) {
  WalkRun(cell, side, visited, [keys](std::uint32_t at) { return keys[at]; });
}

template <class Keys>
inline void MatchDetectionSystem::WalkRun(std::uint32_t cell, Side side, SlotFlag visited, Keys&& keyOf) {
  if (!SlotFlags::Add(_slotFlags[cell], visited)) return;
  std::uint8_t key = keyOf(cell);
  if (key == NotMatching) return;
  // The walk goes on through visited slots: a run first entered in its middle is found whole from its
  // first slot, and the longer run's counts replace the shorter one's.
  const std::uint32_t* steps = Steps(side);
  std::int32_t count = 0;
  std::uint32_t current = cell;
  for (std::uint32_t next = steps[2 * current]; next != _noCell; next = steps[2 * current]) {
    const std::uint8_t nextKey = keyOf(next);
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

[[gnu::flatten]] void MatchDetectionSystem::SetStacksMatchingData(std::uint32_t cell, std::int32_t count, Side side) {
  if (count == 0) return;
  const std::uint32_t id = NewChunk();
  const std::uint32_t mark = id + 1;
  Chunk& chunk = _chunks[id];
  chunk.longestRun = count;
  const Side mirror = side == Side::Top ? Side::Bottom : Side::Left;
  // Where the two sides stand in a map of counts as a clear leaves it (Top, Right, Left, Bottom).
  const std::size_t sideAt = side == Side::Top ? 0 : 1, mirrorAt = side == Side::Top ? 3 : 2;
  const std::uint32_t* steps = Steps(side);
  std::uint32_t* chunkOf = _chunkOf.data();
  Slot* const* cellSlots = _cellSlots.data();
  const std::uint8_t* freeKeys = _freeKeys.data();
  const std::uint32_t noCell = _noCell;
  const bool freeKeysHold = _freeKeysHold;
  // Whether a stack of the chunk is locked, read as the stacks join it.
  bool locked = false;
  std::uint32_t current = cell;
  for (std::int32_t i = 0; i <= count && current != noCell; ++i, current = steps[2 * current]) {
    std::uint32_t in = chunkOf[current];
    if (in != 0 && in != mark) {
      // The stack already belongs to a crossing run: that chunk joins this one, its stacks first.
      Chunk& joined = _chunks[in - 1];
      for (std::uint32_t member : joined.cells) {
        if (chunkOf[member] == mark) continue;
        chunkOf[member] = mark;
        chunk.cells.push_back(member);
      }
      locked = locked || joined.locked;
      chunk.longestRun = std::max(chunk.longestRun, joined.longestRun);
      joined.cells.clear();
      if (joined.recorded) {
        joined.recorded = false;
        std::erase(_recorded, in - 1);
      }
      // The cell was one of the joined chunk's.
      in = mark;
    }
    ItemStack& stack = *cellSlots[current]->CurrentItemStack;
    if (in != mark) {
      // A walked stack no run has reached yet may still hold counts of an earlier detection.
      if (freeKeysHold && in == 0) ClearCounts(stack);
      chunkOf[current] = mark;
      chunk.cells.push_back(current);
      locked = locked || (freeKeysHold ? freeKeys[current] == NotMatching : !stack.IsFullyFree());
    }
    SideMap<std::int32_t>& counts = stack.CountOfCurrentMatchingAdjacents;
    SideMap<std::int32_t>::Entry* entries = counts.begin();
    if (counts.Count() == 4 && entries[sideAt].key == side && entries[mirrorAt].key == mirror) {
      entries[sideAt].value = count - i;
      entries[mirrorAt].value = i;
    } else {
      SetCountOfAnotherOrder(counts, side, count - i);
      SetCountOfAnotherOrder(counts, mirror, i);
    }
  }
  // A chunk with a locked stack is left out, and so is any crossing run that joins it later.
  chunk.locked = locked;
  if (!locked) {
    chunk.recorded = true;
    _recorded.push_back(id);
  }
}

void MatchDetectionSystem::FindMatchPatterns() {
  for (std::uint32_t id : _recorded) {
    const MatchData::Chunk& stacks = _chunks[id].stacks;
    if (stacks.size() < 3) continue;
    // In a closed region every stack of a chunk was cleared before its runs wrote their counts; beyond a region's
    // edge a stack may still hold counts of an earlier detection.
    const std::int32_t longestRun =
        _regionClosed ? _chunks[id].longestRun : std::numeric_limits<std::int32_t>::max();
    // Stacks of the chunk outside its one pattern are left alone this frame.
    if (std::shared_ptr<Pattern> pattern =
            _matchPatternHandler->GetChunkMatchPattern(stacks, longestRun, _squaresMayForm)) {
      _chunks[id].patterned = true;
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

std::uint32_t MatchDetectionSystem::NewChunk() {
  if (_chunksUsed == _chunks.size()) _chunks.emplace_back();
  Chunk& chunk = _chunks[_chunksUsed];
  chunk.cells.clear();
  chunk.locked = false;
  chunk.recorded = false;
  chunk.patterned = false;
  return _chunksUsed++;
}

}  // namespace tilvane::board
