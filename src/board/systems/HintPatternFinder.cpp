#include "board/systems/HintPatternFinder.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/HintData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "platform/async/Worker.h"

namespace tilvane::board {

namespace {

// The search only ever goes along straight sides (Right, Top, Left, Bottom: 0, 2, 4, 6), so it works them out
// here, where the compiler sees them, and not through the general side helpers in the walk's inner loop.
int StraightIndex(Side side) { return static_cast<int>(side) / 2; }
constexpr std::int32_t kStepX[4] = {1, 0, -1, 0};
constexpr std::int32_t kStepY[4] = {0, 1, 0, -1};

Side Mirror(Side side) { return static_cast<Side>((static_cast<int>(side) + 4) % 8); }

std::uint8_t SideBit(Side side) { return static_cast<std::uint8_t>(1u << StraightIndex(side)); }

}  // namespace

HintPatternFinder::HintPatternFinder() : _worker(std::make_unique<async::Worker>()) {}

HintPatternFinder::~HintPatternFinder() { Cancel(); }

void HintPatternFinder::Inject(di::Injector& in) {
  in(_slotContainer)(_boardOperationsValidator)(_hintPatternHandler)(_sessionDataContainer)(_frameDataContainer);
}

void HintPatternFinder::Initialize() {
  if (!_hintData) _hintData = &_sessionDataContainer->GetData<HintData>();
}

std::optional<HintPatternFinder::BoardKey> HintPatternFinder::CurrentBoardKey() const {
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  const BoardRevision* revision = &_slotContainer->Revision();
  for (const Slot* slot : slots)
    if (slot && slot->Revision() != revision) return std::nullopt;
  // A swap under way changes which cells may swap without any cell changing.
  if (!_frameDataContainer->GetData<UserActionData>().ExecutedSwaps.empty()) return std::nullopt;
  return BoardKey{slots.data(),
                  slots.size(),
                  _slotContainer->CurrentRegionMinWidth,
                  _slotContainer->CurrentRegionMaxWidth,
                  _slotContainer->CurrentRegionMinHeight,
                  _slotContainer->CurrentRegionMaxHeight,
                  revision->Value()};
}

bool HintPatternFinder::HoldsWalkOfCurrentBoard() const {
  return _walkKept && _snapshotKey && CurrentBoardKey() == _snapshotKey;
}

void HintPatternFinder::TakeSnapshot(const std::optional<BoardKey>& key) {
  _walkKept = false;
  _landed = false;
  const std::optional<BoardKey> previous = _snapshotKey;
  _snapshotKey = key;
  const std::int32_t oldMinX = _minX, oldMaxX = _maxX, oldMinY = _minY, oldMaxY = _maxY;
  // The region's box is re-read every time, so a region change needs no notice.
  _minX = _slotContainer->CurrentRegionMinWidth;
  _maxX = _slotContainer->CurrentRegionMaxWidth;
  _minY = _slotContainer->CurrentRegionMinHeight;
  _maxY = _slotContainer->CurrentRegionMaxHeight;
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  for (const Slot* slot : slots) {
    if (!slot) continue;
    _minX = std::min(_minX, slot->Coord.x);
    _maxX = std::max(_maxX, slot->Coord.x);
    _minY = std::min(_minY, slot->Coord.y);
    _maxY = std::max(_maxY, slot->Coord.y);
  }
  _width = std::max(0, _maxX - _minX + 1);
  const auto count = static_cast<std::size_t>(_width * std::max(0, _maxY - _minY + 1));
  // A cell not stamped since the last snapshot holds what it held then, so its own reads stand, when that
  // snapshot saw the same cells in the same box and both could tell every change.
  bool keep = previous && _snapshotKey && previous->regionSlots == _snapshotKey->regionSlots &&
              previous->regionSize == _snapshotKey->regionSize && oldMinX == _minX && oldMaxX == _maxX &&
              oldMinY == _minY && oldMaxY == _maxY && _cells.size() == count;
  for (const Slot* slot : slots)
    if (keep && slot) keep = _cells[Index(slot->Coord)].slot == slot;
  const std::size_t lines = static_cast<std::size_t>(std::max(0, _maxY - _minY + 1) + _width);
  keep = keep && _lineDirty.size() == lines;
  if (!keep) {
    _cells.assign(count, Cell{});
    _lineDirty.assign(lines, 1);
    _lineFinds.resize(2 * lines);
    for (auto& finds : _lineFinds) finds.clear();
  }
  if (_slotToHintData.size() < count) _slotToHintData.resize(count);
  for (auto& entries : _slotToHintData) entries.clear();
  Cell before;
  for (Slot* slot : slots) {
    if (!slot) continue;
    Cell& cell = _cells[Index(slot->Coord)];
    if (keep && slot->CellRevision().Value() <= previous->revision) continue;
    if (keep) before = cell;
    cell.slot = slot;
    cell.exists = true;
    cell.color = slot->GetMatchableItemColor();
    cell.matchingBlocked = slot->IsMatchingBlocked();
    cell.validForHint = _boardOperationsValidator->IsValidForHint(slot, false);
    cell.validForHintWithFake = _boardOperationsValidator->IsValidForHint(slot, true);
    cell.validForSwapping = _boardOperationsValidator->IsSlotValidForSwapping(slot);
    // Its walls and neighbours change only with the cell, which stamps it.
    cell.open = 0;
    if (cell.validForSwapping)
      for (Side side : SideUtil::StraightSides) {
        const auto index = StraightIndex(side);
        Slot* neighbour = nullptr;
        slot->AdjacentSlots.TryGetValue(side, neighbour);
        cell.neighbours[index] = neighbour;
        if (!_boardOperationsValidator->IsBlockedByBlockage(slot, side)) cell.open |= SideBit(side);
      }
    if (keep && !(cell == before)) MarkLinesAround(slot->Coord);
  }
  // A swap towards a side takes both cells valid for swapping and no wall between them. The validator only
  // reads the board, so each cell's own validity, worked out once above, serves for its neighbours too.
  const auto validNeighbour = [&](Slot* neighbour) {
    if (!neighbour) return false;
    if (InBounds(neighbour->Coord)) {
      const Cell& cell = _cells[Index(neighbour->Coord)];
      if (cell.slot == neighbour) return cell.validForSwapping;
    }
    return _boardOperationsValidator->IsSlotValidForSwapping(neighbour);
  };
  for (Slot* slot : slots) {
    if (!slot) continue;
    Cell& cell = _cells[Index(slot->Coord)];
    const std::uint8_t sidesBefore = cell.swapSides;
    cell.swapSides = 0;
    if (cell.validForSwapping)
      for (Side side : SideUtil::StraightSides)
        if ((cell.open & SideBit(side)) && validNeighbour(cell.neighbours[StraightIndex(side)]))
          cell.swapSides |= SideBit(side);
    if (keep && cell.swapSides != sidesBefore) MarkLinesAround(slot->Coord);
  }
  FillWalkCells();
}

void HintPatternFinder::FillWalkCells() {
  const std::int32_t height = std::max(0, _maxY - _minY + 1);
  _walkStride = _width + 2;
  _walkCells.assign(static_cast<std::size_t>(_walkStride * (height + 2)), WalkCell{});
  for (std::int32_t y = _minY; y <= _maxY; ++y)
    for (std::int32_t x = _minX; x <= _maxX; ++x) {
      const Cell& cell = _cells[Index({x, y})];
      if (!cell.exists) continue;
      WalkCell& walk = _walkCells[static_cast<std::size_t>(WalkIndex({x, y}))];
      walk.color = cell.color;
      walk.flags = static_cast<std::uint8_t>(kExists | (cell.matchingBlocked ? kMatchingBlocked : 0) |
                                             (cell.validForHint ? kValidForHint : 0) |
                                             (cell.validForHintWithFake ? kValidForHintWithFake : 0) |
                                             (cell.validForSwapping ? kValidForSwapping : 0));
      walk.swapSides = cell.swapSides;
    }
}

void HintPatternFinder::ForgetKeptWalk() {
  _snapshotKey.reset();
  _walkKept = false;
  _landed = false;
}

void HintPatternFinder::MarkLinesAround(Int2 c) {
  const std::int32_t height = _maxY - _minY + 1;
  for (std::int32_t d = -1; d <= 1; ++d) {
    const std::int32_t row = c.y - _minY + d, column = c.x - _minX + d;
    if (row >= 0 && row < height) _lineDirty[static_cast<std::size_t>(row)] = 1;
    if (column >= 0 && column < _width) _lineDirty[static_cast<std::size_t>(height + column)] = 1;
  }
}

void HintPatternFinder::MarkColumnsOfChangedCandidates(const std::vector<Find>& before, std::size_t rowLine) {
  const std::vector<Find>& forwards = _lineFinds[2 * rowLine];
  const std::vector<Find>& backwards = _lineFinds[2 * rowLine + 1];
  if (before.size() == forwards.size() + backwards.size() && std::equal(forwards.begin(), forwards.end(), before.begin()) &&
      std::equal(backwards.begin(), backwards.end(), before.begin() + static_cast<std::ptrdiff_t>(forwards.size())))
    return;
  // The way back only asks whether a cell has a candidate of a colour and side.
  const auto same = [](const Find& a, const Find& b) {
    return a.fakeSlot == b.fakeSlot && a.color == b.color && a.sideToSwap == b.sideToSwap;
  };
  const auto in = [&](const Find& find, const std::vector<Find>& list) {
    return std::any_of(list.begin(), list.end(), [&](const Find& other) { return same(find, other); });
  };
  const std::int32_t height = _maxY - _minY + 1;
  const auto mark = [&](const Find& find) {
    _lineDirty[static_cast<std::size_t>(height + find.fakeSlot.x - _minX)] = 1;
  };
  for (const Find& find : before)
    if (!in(find, forwards) && !in(find, backwards)) mark(find);
  for (const auto* list : {&forwards, &backwards})
    for (const Find& find : *list)
      if (!in(find, before)) mark(find);
}

void HintPatternFinder::Replay(const std::vector<Find>& finds) {
  for (const Find& find : finds)
    AddFakeCoordData(find.fakeSlot, find.color, find.sideToSwap, find.iterationSide, find.lastCoord, find.count);
}

bool HintPatternFinder::FindPossibleChunks(const async::CancellationToken& token) {
  // Rows, then columns; each line once forwards and once backwards between its outermost slots.
  for (int pass = 0; pass < 2; ++pass) {
    const bool rows = pass == 0;
    const std::int32_t lineFrom = rows ? _minY : _minX, lineTo = rows ? _maxY : _maxX;
    const std::int32_t alongFrom = rows ? _minX : _minY, alongTo = rows ? _maxX : _maxY;
    for (std::int32_t line = lineFrom; line <= lineTo; ++line) {
      const auto index = static_cast<std::size_t>(rows ? line - _minY : (_maxY - _minY + 1) + (line - _minX));
      std::vector<Find>& forwards = _lineFinds[2 * index];
      std::vector<Find>& backwards = _lineFinds[2 * index + 1];
      if (!_lineDirty[index]) {
        Replay(forwards);
        Replay(backwards);
        continue;
      }
      if (_lineHook) _lineHook(token);
      if (token.IsCancellationRequested()) return false;
      if (rows) {
        _previousFinds.assign(forwards.begin(), forwards.end());
        _previousFinds.insert(_previousFinds.end(), backwards.begin(), backwards.end());
      }
      forwards.clear();
      backwards.clear();
      auto at = [&](std::int32_t along) { return rows ? Int2{along, line} : Int2{line, along}; };
      std::int32_t first = alongTo + 1, last = alongFrom - 1;
      for (std::int32_t along = alongFrom; along <= alongTo; ++along)
        if (CellAt(at(along))) {
          first = std::min(first, along);
          last = std::max(last, along);
        }
      if (first <= last) {
        _recording = &forwards;
        SetLineHintData(at(first), at(last), rows ? Side::Right : Side::Top, false);
        _recording = &backwards;
        SetLineHintData(at(last), at(first), rows ? Side::Left : Side::Bottom, true);
        _recording = nullptr;
      }
      _lineDirty[index] = 0;
      if (rows) MarkColumnsOfChangedCandidates(_previousFinds, index);
    }
  }
  return !token.IsCancellationRequested();
}

void HintPatternFinder::SetLineHintData(Int2 initial, Int2 last, Side side, bool isReverseIteration) {
  const int i = StraightIndex(side);
  const Int2 d{kStepX[i], kStepY[i]};
  // The walk goes by its place along the line, `at` (0 at `initial`), and the matching index into the walk's
  // cells; a place past `lastAt` is beyond the line's last cell.
  const std::int32_t lastAt = std::abs(last.x - initial.x) + std::abs(last.y - initial.y);
  const std::ptrdiff_t step = d.x + static_cast<std::ptrdiff_t>(d.y) * _walkStride;
  const std::ptrdiff_t first = WalkIndex(initial);
  const WalkCell* cells = _walkCells.data();
  const auto coordAt = [&](std::int32_t at) { return Int2{initial.x + at * d.x, initial.y + at * d.y}; };
  // The neighbours a gap may take a piece from: every straight side but the one the walk came from, in the
  // order of the straight sides, each with the index offset to it and the side its piece would swap towards.
  struct Around {
    Side side;
    std::ptrdiff_t offset;
    std::uint8_t swapBit;
  };
  std::array<Around, 3> around{};
  std::size_t aroundCount = 0;
  const Side cameFrom = Mirror(side);
  for (Side s : SideUtil::StraightSides) {
    if (s == cameFrom) continue;
    const int k = StraightIndex(s);
    around[aroundCount++] = {s, kStepX[k] + static_cast<std::ptrdiff_t>(kStepY[k]) * _walkStride, SideBit(Mirror(s))};
  }

  std::int32_t at = 0;
  std::int32_t chainCount = 0;
  bool hasGap = false;
  std::int32_t gapAt = 0;
  BeadColor gapColor = BeadColor::None;
  Pending pending;
  // A chain that ends after a gap starts again from the gap, so that the gap's own piece can begin the next.
  const auto reset = [&] {
    chainCount = 0;
    if (hasGap) at = gapAt;
    hasGap = false;
    gapColor = BeadColor::None;
  };
  const auto closeChainAndMoveTo = [&](std::int32_t lastAtOfChain, std::int32_t next) {
    SaveFakeCoordsData(pending, coordAt(lastAtOfChain), chainCount, side);
    at = next;
    reset();
  };

  // Each gap can send the walk back once, so a line is never walked more than twice over.
  const std::int32_t length = lastAt + 1;
  for (std::int32_t steps = 0; at <= lastAt && steps < 3 * length + 4; ++steps) {
    const WalkCell& current = cells[first + at * step];
    if (!(current.flags & (hasGap ? kValidForHintWithFake : kValidForHint)) || !(current.flags & kExists)) {
      closeChainAndMoveTo(at, at + 1);
      continue;
    }
    const BeadColor color = hasGap && gapColor != BeadColor::None ? gapColor : current.color;
    const std::int32_t nextAt = at + 1;
    const std::ptrdiff_t nextIndex = first + nextAt * step;
    const WalkCell& next = cells[nextIndex];
    if (nextAt > lastAt || !(next.flags & kExists)) {
      closeChainAndMoveTo(at, nextAt);
      continue;
    }
    if (color != BeadColor::None && next.color == color && !(next.flags & kMatchingBlocked) &&
        (next.flags & kValidForHint)) {
      ++chainCount;
      gapColor = BeadColor::None;
      at = nextAt;
      continue;
    }
    if (hasGap || !(next.flags & kValidForSwapping) || color == BeadColor::None) {
      closeChainAndMoveTo(at, nextAt);
      continue;
    }
    // The next slot could take a piece of the chain's colour from one of its other sides.
    bool taken = false;
    for (std::size_t k = 0; k < aroundCount; ++k) {
      const Around& a = around[k];
      const WalkCell& neighbour = cells[nextIndex + a.offset];
      if (!(neighbour.flags & kExists) || neighbour.color != color || !(neighbour.swapSides & a.swapBit)) continue;
      const Int2 nextCoord = coordAt(nextAt);
      if (a.side == side) {
        AddFakeCoordData(nextCoord, color, side, side, nextCoord, chainCount + 1);
        continue;
      }
      if (isReverseIteration && HasEntry(nextCoord, color, side)) continue;
      pending = Pending{true, nextCoord, color, a.side};
      taken = true;
      break;
    }
    if (taken) {
      hasGap = true;
      gapAt = nextAt;
      gapColor = color;
      ++chainCount;
      at = nextAt;
      continue;
    }
    at = nextAt;
    reset();
  }
  SaveFakeCoordsData(pending, coordAt(at), chainCount, side);
}

void HintPatternFinder::SaveFakeCoordsData(Pending& pending, Int2 lastCoord, std::int32_t chainCount,
                                           Side iterationSide) {
  if (!pending.present) return;
  AddFakeCoordData(pending.coord, pending.color, pending.sideToSwap, iterationSide, lastCoord, chainCount);
  pending.present = false;
}

bool HintPatternFinder::HasEntry(Int2 coord, BeadColor color, Side sideToSwap) const {
  for (const FakeSlotHintData& entry : _slotToHintData[Index(coord)])
    if (entry.FakeColor == color && entry.SideToSwap == sideToSwap) return true;
  return false;
}

void HintPatternFinder::AddFakeCoordData(Int2 fakeSlot, BeadColor color, Side sideToSwap, Side iterationSide,
                                         Int2 lastCoord, std::int32_t count) {
  if (_recording) _recording->push_back({fakeSlot, color, sideToSwap, iterationSide, lastCoord, count});
  // `beyond` pieces of the chain lie past the slot in the walk's direction, the rest before it.
  const std::int32_t beyond = std::abs(lastCoord.x - fakeSlot.x) + std::abs(lastCoord.y - fakeSlot.y);
  const Side behind = Mirror(iterationSide);
  auto& entries = _slotToHintData[Index(fakeSlot)];
  for (FakeSlotHintData& entry : entries) {
    if (entry.FakeColor != color || entry.SideToSwap != sideToSwap) continue;
    // The first count recorded for a side stays.
    if (!entry.SideToChainCount.ContainsKey(behind)) entry.SideToChainCount.Set(behind, count - beyond);
    if (!entry.SideToChainCount.ContainsKey(iterationSide)) entry.SideToChainCount.Set(iterationSide, beyond);
    return;
  }
  FakeSlotHintData& entry = entries.emplace_back();
  entry.FakeColor = color;
  entry.SideToSwap = sideToSwap;
  entry.SideToChainCount.Set(behind, count - beyond);
  entry.SideToChainCount.Set(iterationSide, beyond);
}

void HintPatternFinder::FindHintChunks() {
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    auto& entries = _slotToHintData[i];
    std::erase_if(entries, [](FakeSlotHintData& entry) {
      std::int32_t size = 1;
      for (const auto& chain : entry.SideToChainCount) size += chain.value;
      entry.ChunkSize = size;
      if (size < 3) return true;
      for (Side side : SideUtil::StraightSides)
        if (!entry.SideToChainCount.ContainsKey(side)) entry.SideToChainCount.Set(side, 0);
      return false;
    });
  }
}

void HintPatternFinder::MakePatterns(PatternList& patterns) {
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    const auto& entries = _slotToHintData[i];
    if (entries.empty() || !_cells[i].slot) continue;
    if (auto pattern = _hintPatternHandler->GetChunkHintPattern(*_cells[i].slot, entries))
      patterns.push_back(std::move(pattern));
  }
}

void HintPatternFinder::FindPatterns(PatternList& patterns) {
  const std::optional<BoardKey> key = CurrentBoardKey();
  const bool holdsWalk = HoldsWalkOf(key);
  if (holdsWalk && LandedPatternsStand()) {
    // The game's search made these very patterns from this walk when it landed, and the board has not changed.
    const auto first = _hintData->HintPatterns.begin() + static_cast<std::ptrdiff_t>(_landedFrom);
    patterns.insert(patterns.end(), first, first + static_cast<std::ptrdiff_t>(_landedCount));
    return;
  }
  if (!holdsWalk) {
    Cancel();
    TakeSnapshot(key);
    FindPossibleChunks(async::CancellationToken::None());
    FindHintChunks();
    _walkKept = true;
  }
  MakePatterns(patterns);
}

std::int32_t HintPatternFinder::KindRank(PatternType type) {
  switch (type) {
    case PatternType::Rainbow: return 0;
    case PatternType::Bomb: return 1;
    case PatternType::VerticalRocket: return 2;
    case PatternType::HorizontalRocket: return 3;
    case PatternType::PaperPlane: return 4;
    default: return 5;
  }
}

std::int32_t HintPatternFinder::GetPatternPoint(const Pattern& pattern) {
  std::int32_t point = 0;
  for (const auto& stack : *pattern.itemStacks)
    if (stack) point += stack->GetHintPoint();
  return point;
}

void HintPatternFinder::RankPatterns(PatternList& patterns) {
  // Each pattern's kind and points are worked out once; an insertion sort keeps equals in search order and
  // the lists are short.
  struct Ranked {
    std::int32_t kind;
    std::int32_t point;
    std::shared_ptr<Pattern> pattern;
  };
  thread_local std::vector<Ranked> ranked;
  ranked.clear();
  for (auto& pattern : patterns) ranked.push_back({KindRank(pattern->type), GetPatternPoint(*pattern), std::move(pattern)});
  const auto before = [](const Ranked& a, const Ranked& b) { return a.kind != b.kind ? a.kind < b.kind : a.point > b.point; };
  for (std::size_t i = 1; i < ranked.size(); ++i)
    for (std::size_t j = i; j > 0 && before(ranked[j], ranked[j - 1]); --j) std::swap(ranked[j], ranked[j - 1]);
  for (std::size_t i = 0; i < ranked.size(); ++i) patterns[i] = std::move(ranked[i].pattern);
  ranked.clear();
}

void HintPatternFinder::FindRankedPatterns(PatternList& patterns) {
  FindPatterns(patterns);
  RankPatterns(patterns);
}

void HintPatternFinder::FindAHint() {
  Initialize();
  Cancel();
  _walkCompleted = false;
  _pollsSinceStart = 0;
  const std::optional<BoardKey> key = CurrentBoardKey();
  if (HoldsWalkOf(key)) {
    // Nothing the walk read has changed: its result lands on the poll a new walk's would.
    _walkedHere = true;
    _walkCompleted = true;
    return;
  }
  TakeSnapshot(key);
  if (_searchOnCallingThread) {
    _walkedHere = true;
    if (FindPossibleChunks(async::CancellationToken::None())) {
      FindHintChunks();
      _walkCompleted = true;
      _walkKept = true;
    }
    return;
  }
  _worker->Start([this](async::CancellationToken token) {
    if (!FindPossibleChunks(token)) return;
    FindHintChunks();
    _walkCompleted = true;
  });
}

bool HintPatternFinder::PollFinished() {
  Initialize();
  if (_hintData->IsFindingPatternFinished) return true;
  if (!IsSearching()) return false;
  if (++_pollsSinceStart < 2) return false;
  if (_walkedHere)
    _walkedHere = false;
  else
    _worker->Join();
  if (!_walkCompleted) return false;
  _walkCompleted = false;
  _walkKept = true;
  // The board has not changed since the snapshot: any change would have cancelled the search.
  const std::size_t from = _hintData->HintPatterns.size();
  MakePatterns(_hintData->HintPatterns);
  _landedFrom = from;
  _landedCount = _hintData->HintPatterns.size() - from;
  _landedFirst = _landedCount > 0 ? _hintData->HintPatterns[from].get() : nullptr;
  _landed = true;
  for (std::size_t i = from; i < _hintData->HintPatterns.size(); ++i) {
    const auto& pattern = _hintData->HintPatterns[i];
    (pattern->type == PatternType::Simple ? _hintData->SimpleHintPatterns : _hintData->NonSimpleHintPatterns)
        .push_back(pattern);
  }
  _hintData->IsFindingPattern = false;
  _hintData->IsFindingPatternFinished = true;
  return true;
}

bool HintPatternFinder::LandedPatternsStand() const {
  // HintData is cleared when the hint goes down: then the landed patterns are gone and are made again.
  return _landed && _hintData && _hintData->IsFindingPatternFinished &&
         _hintData->HintPatterns.size() == _landedFrom + _landedCount &&
         (_landedCount == 0 || _hintData->HintPatterns[_landedFrom].get() == _landedFirst);
}

void HintPatternFinder::Cancel() {
  _landed = false;
  if (_walkedHere) {
    _walkedHere = false;
    _walkCompleted = false;
  }
  if (!_worker->IsJoinable()) return;
  _worker->Cancel();
  _worker->Join();
  _walkCompleted = false;
}

bool HintPatternFinder::IsSearching() const { return _walkedHere || _worker->IsJoinable(); }

}  // namespace tilvane::board
