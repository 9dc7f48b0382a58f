// Finds, once per frame, the runs of three or more matching pieces and the pattern each group makes. It
// only reads the board: it writes the frame's MatchData (the chunks of matching stacks and the patterns)
// and each stack's matching fields, and leaves the acting to later systems.
//
// A frame's detection: clear the region's matching data; from every region slot walk the runs to the Right
// and to the Top, counting for each stack how many matching stacks follow it on each side; join crossing
// runs (pairs too) into chunks, keeping a chunk only when every stack in it is fully free (a stack still
// falling takes part in runs, but its chunk waits until it has landed); give each chunk of three or more at
// most one pattern, whose key moves onto the player's swap when the swap touched it. Of what a frame
// works out, only each cell's key (what its stack matches) is kept, until the cell changes. After its first
// frames a detection allocates nothing: the visited sets, the chunk sets and the patterns are reused.
//
// A frame whose board is unchanged since a detection that made no pattern (the board revision is the same)
// is skipped: the detection would read the same cells and again make no pattern, and the chunks it records
// without one are read by nobody but the detection itself.
//
// So is a frame whose board holds nowhere the start of a pattern: every pattern stands in a chunk of fully
// free stacks and needs three of them in a line or a two-by-two square joined by three matching neighbours.
// A first pass over the region's cells looks for those among the fully free stacks only; when it finds none,
// the whole detection could only record chunks without a pattern, and is left out. The square is looked for
// only where no run can leave the region (every neighbour of a region cell is a region cell); elsewhere
// every frame is detected.
//
// After a first pass, the next reads again only the cells whose own revision moved on since (see
// BoardRevision). After one that found nothing, it looks for a start of a pattern only where such a cell takes
// part: the other cells would give what they gave before. After one that found a start, that start stands
// while none of the cells it compares has changed.
//
// After a first detection, the next walks only the chunks that may have changed: those with a cell changed
// since, or beside one, and those of three or more stacks the last detection recorded (which may have made a
// pattern). Every other chunk stands as it stood, with its cells and the cells around it unchanged, and so
// again makes no pattern. A chunk's place in the list, and so the order of the patterns,
// follows only from the walk over its own cells, which goes in the order of the full walk: the chunks walked
// come in the order the full walk gives them. The stacks of the chunks left alone keep the matching data of an
// earlier detection, which only a detection that walks them reads, after clearing it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SwapRecords.h"
#include "board/model/data/Side.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

class BoardOperationsValidator;
class FrameBoosterData;
class MatchData;
class MatchPatternHandler;
class Pattern;
class UserActionData;

class MatchDetectionSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void Reset() override {
    _quietRevision.reset();
    _passPlanned = false;
    _keysAsOf.reset();
    _starter.reset();
    _lastDetection.reset();
  }
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

 private:
  // What the frame's detection has learnt about each board cell, one byte of flags per cell, cleared at
  // the start of every detection. The two visited flags are the visited sets of the two run directions.
  enum SlotFlag : std::uint8_t {
    VisitedHorizontally = 1,
    VisitedVertically = 2,
    // The slot's stack is in some recorded chunk: only a chunk with such a stack can share one with the
    // chunks already recorded.
    InRecordedChunk = 16,
  };
  // What a slot's stack matches, worked out with its validity so that a run's walk compares bytes:
  // NotMatching for a slot not valid for matching, NeverMatching for a lone piece that matches nothing,
  // Composite for a stack of several pieces (compared piece by piece), else FirstColour plus the colour of
  // its lone matchable piece.
  enum MatchKey : std::uint8_t { NotMatching = 0, NeverMatching = 1, Composite = 2, FirstColour = 3 };
  struct Cell {
    std::uint8_t flags = 0;
  };
  class SlotFlags {
   public:
    void Clear(std::int32_t width, std::int32_t height);
    Cell& operator[](std::uint32_t cell) { return _cells[cell]; }
    Cell& operator[](const Slot& slot) { return _cells[IndexOf(slot)]; }
    // False when the slot had the flag already.
    static bool Add(Cell& cell, SlotFlag flag) {
      if ((cell.flags & flag) != 0) return false;
      cell.flags = static_cast<std::uint8_t>(cell.flags | flag);
      return true;
    }
    bool Add(const Slot& slot, SlotFlag flag) { return Add(_cells[IndexOf(slot)], flag); }

   private:
    std::size_t IndexOf(const Slot& slot) const {
      return static_cast<std::size_t>(slot.Coord.y) * static_cast<std::size_t>(_width) +
             static_cast<std::size_t>(slot.Coord.x);
    }

    std::vector<Cell> _cells;
    std::int32_t _width = 0;
  };

  void Detect();
  // False only when no chunk of fully free stacks could make a pattern (see above).
  bool MayMakePattern();
  // A region cell and the cells the first pass compares it with, as indices into _freeKeys; a missing cell
  // is the index past the board, whose key is always NotMatching.
  struct PassCell {
    Slot* slot = nullptr;
    std::uint32_t at = 0, right = 0, top = 0, rightRight = 0, topTop = 0, topRight = 0, rightTop = 0;
  };
  // Worked out once per region list: the cells never change their neighbours.
  void PlanFirstPass();
  // Every cell the detection may read (the region's cells and their neighbours to the Right and the Top)
  // follows the container's revision. A cell once tracked stays tracked, so a yes is kept for the region list.
  bool ReadsOnlyTrackedCells();
  void ClearItemStacksMatchingData();
  void FindChunks();
  // Marks in _walked the first pass's cells of every chunk that may differ from the last detection's, made at
  // the board count `since`: the cells changed since and those of _rewalk, those linked to them, and everything
  // joined to either.
  void MarkChangedChunks(std::uint64_t since);
  // Keeps in _rewalk the cells of the recorded chunks of three or more.
  void KeepChunksToWalkAgain();
  // FindChunks over the marked cells only, in the same order.
  void FindChangedChunks();
  // Two keys whose slots a run may join: the walk's comparison, with every stack of several pieces taken to
  // match.
  static bool MayJoin(std::uint8_t key, std::uint8_t nextKey);
  // visited: the visited flag of the run's direction.
  // Cells are board cells (see _cellSlots); side is Right or Top.
  void FindLinearChunk(std::uint32_t cell, Side side, SlotFlag visited);
  // Worked out again only when the cell has changed: detection changes nothing that it depends on. A cell
  // that follows the board's count marks every change of what its key is made of.
  std::uint8_t KeyOf(std::uint32_t cell) {
    return _keyRevisions[cell] == _cellSlots[cell]->CellRevision().Value() ? _keys[cell] : WorkOutKeyOf(cell);
  }
  std::uint8_t WorkOutKeyOf(std::uint32_t cell);
  static std::uint8_t WorkOutKey(const Slot& slot);
  // Two stacks of which at least one holds several pieces, compared piece by piece.
  bool DoStacksMatch(std::uint32_t cell, std::uint32_t next) const;
  static bool IsFreeForMatching(const ItemStack& itemStack);
  void SetStacksMatchingData(std::uint32_t cell, std::int32_t count, Side side);
  // The board cell of a slot (its row times the board's width plus its column), or _noCell for none or one
  // off the board.
  std::uint32_t CellOf(const Slot* slot) const;
  // The cell a run steps to from the cell: [2 * cell] to the Right, [2 * cell + 1] to the Top.
  const std::uint32_t* Steps(Side side) const { return _steps.data() + (side == Side::Top ? 1 : 0); }
  void AddChunk(const std::shared_ptr<ItemStackSet>& chunk);
  void FindMatchPatterns();
  void FixPatternKeyNode(Pattern& pattern);
  static Slot* GetKeySlotFromSwaps(const std::vector<std::shared_ptr<ExecutedSwapData>>& swaps,
                                   const Pattern& pattern);
  // An empty chunk set that no stack points at any more; the reference holds until the next call.
  const std::shared_ptr<ItemStackSet>& NewChunk();

  MatchPatternHandler* _matchPatternHandler = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  SlotFlags _slotFlags;
  MatchData* _matchData = nullptr;
  UserActionData* _userActionData = nullptr;
  FrameBoosterData* _frameBoosterData = nullptr;
  // Every chunk set made so far; a set is handed out again once only the pool holds it.
  std::vector<std::shared_ptr<ItemStackSet>> _chunkPool;
  std::size_t _nextPooledChunk = 0;
  // The board revision at the start of the last detection, when it made no pattern and read only tracked
  // cells.
  std::optional<std::uint64_t> _quietRevision;
  // The first pass's cells, the region list they were made from, and whether every straight neighbour of a
  // region cell is a region cell.
  std::vector<PassCell> _passCells;
  const Slot* const* _passRegionData = nullptr;
  std::size_t _passRegionSize = 0;
  bool _passPlanned = false;
  bool _regionClosed = false;
  bool _readsOnlyTrackedCells = false;
  // Per board cell, the key of a fully free stack valid for matching, else NotMatching.
  std::vector<std::uint8_t> _freeKeys;
  // The board's count at the last first pass, when it read only tracked cells: _freeKeys held then what they
  // hold now for every cell unchanged since. And a first-pass cell that started a pattern in that pass, if any.
  std::optional<std::uint64_t> _keysAsOf;
  std::optional<std::uint32_t> _starter;
  // Sets _starter to the first cell that starts a pattern, if any.
  void FindStarter();
  // Per board cell, its key and the cell's revision it was worked out at (NoRevision when the cell does not
  // follow the board's count, whose key is worked out at every look).
  static constexpr std::uint64_t NoRevision = ~std::uint64_t{0};
  std::vector<std::uint8_t> _keys;
  std::vector<std::uint64_t> _keyRevisions;
  // The board's count at the start of the last detection, when it read only tracked cells and walked a closed
  // region; and the cells it found in chunks of three or more, as first-pass cells.
  std::optional<std::uint64_t> _lastDetection;
  std::vector<std::uint32_t> _rewalk;
  // Per board cell, its index among the first pass's cells, or -1.
  std::vector<std::int32_t> _passCellOf;
  // Per first-pass cell, the cells a run may step to from it or come to it from (Right and Top, both ways):
  // those of cell i are _linkedPassCells[_linkedFrom[i]] up to _linkedPassCells[_linkedFrom[i + 1]].
  std::vector<std::uint32_t> _linkedFrom;
  std::vector<std::uint32_t> _linkedPassCells;
  // Per board cell, its slot when a run may reach it from a region cell (else none), and the cells it steps to
  // (see Steps); the index past the board stands for no cell. Worked out with the first pass's cells.
  std::vector<Slot*> _cellSlots;
  std::vector<std::uint32_t> _steps;
  std::uint32_t _noCell = 0;
  std::int32_t _plannedWidth = 0;
  std::int32_t _plannedHeight = 0;
  // Per first-pass cell, the number of the last pass that tested it, so a pass tests a cell once.
  std::vector<std::uint32_t> _testedInPass;
  std::uint32_t _passNumber = 0;
  // Per first-pass cell, whether the detection walks it; and the cells still to spread a marking from.
  std::vector<std::uint8_t> _walked;
  std::vector<std::uint32_t> _toSpread;
  // Per board cell, the first pass's cells (indices into _passCells) whose comparisons read it.
  std::vector<std::vector<std::uint32_t>> _passCellsReading;
  // The first-pass cells that read a cell changed since the last pass, each once; reused from pass to pass.
  std::vector<std::uint32_t> _changedReaders;
  // One first-pass cell's comparisons: it starts a line of three or a square.
  static bool StartsPattern(const std::uint8_t* keys, const PassCell& cell);
  // The first pass's key of the cell: the key of a fully free stack, else NotMatching.
  std::uint8_t FreeKeyOf(const PassCell& cell);
};

}  // namespace tilvane::board
