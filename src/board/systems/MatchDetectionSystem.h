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
// frames a detection allocates nothing: the visited flags, the chunks' cell lists and the patterns are reused.
//
// A chunk is a list of board cells, in the order their stacks joined it. Once its patterns are made, the
// detection zeroes the matching counts of the stacks of every chunk it recorded (a chunk left out for a locked
// stack keeps them, as the stacks of the cells it did not walk keep theirs).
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
// Where every region cell's Right and Top neighbours are the cells beside it on the board, the first pass keeps
// its keys in bit masks instead (see MatchStartMasks), which answer for the whole region at once, and keeps
// there too every region cell's key whether its stack is fully free or not: the detection spreads its marking
// of chunks through those masks, and starts no run towards a neighbour its cell cannot join. Such a first pass
// reads only the cells the board lists as changed since the last one (see BoardRevision: the board's list, and
// the one gravity took from it when it took one since), and the revision of every cell only when the lists may
// have missed a change.
//
// After a first detection, the next walks only some of the chunks. With the masks: those with a cell that
// starts a pattern among the fully free stacks, as only those can make one (every shape holds a line of three
// or three sides of a square, among stacks all fully free in a recorded chunk). Without them: the chunks that
// may have changed, those with a cell changed since or beside one, and those that made a pattern at the last
// detection (which makes it again while its cells stand); every other chunk stands as it stood, with its cells
// and their joins unchanged, and so again makes no pattern. Either way a pattern search reads only the chunk's
// own stacks, their counts and the cells beside them in the chunk. A chunk's place in the list, and so the order
// of the patterns, follows only from the walk over its own cells, which goes in the order of the full walk: the
// chunks walked come in the order the full walk gives them. The stacks of the chunks left alone keep the
// matching data of an earlier detection, which only a detection that walks them reads, after clearing it.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/SwapRecords.h"
#include "board/model/data/Side.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MatchStartMasks.h"

namespace tilvane::board {

class BoardOperationsValidator;
class FrameBoosterData;
class GravityEffectSystem;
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
    ForgetChanges();
  }
  void OnRegionChange(const Region* currentRegion) override;
  // While it was off, gravity may have taken the board's list more than once.
  void OnActivated() override { _listingsFollowed = false; }
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

 private:
  // What the frame's detection has learnt about each board cell, one byte of flags per cell, cleared at
  // the start of every detection. The two visited flags are the visited sets of the two run directions.
  enum SlotFlag : std::uint8_t {
    VisitedHorizontally = 1,
    VisitedVertically = 2,
  };
  // What a slot's stack matches, worked out with its validity so that a run's walk compares bytes:
  // NotMatching for a slot not valid for matching, NeverMatching for a lone piece that matches nothing,
  // Composite for a stack of several pieces (compared piece by piece), else FirstColour plus the colour of
  // its lone matchable piece.
  enum MatchKey : std::uint8_t {
    NotMatching = MatchStartMasks::NotMatching,
    NeverMatching = MatchStartMasks::NeverMatching,
    Composite = MatchStartMasks::Composite,
    FirstColour = MatchStartMasks::FirstColour
  };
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
  bool ReadsOnlyTrackedCells() {
    return (_readsOnlyTrackedCells && _passPlanned && _passRegionData == Slots->data() &&
            _passRegionSize == Slots->size()) ||
           FindWhetherReadsOnlyTrackedCells();
  }
  bool FindWhetherReadsOnlyTrackedCells();
  void ClearItemStacksMatchingData();
  void FindChunks();
  // Marks in _walked the first pass's cells of every chunk that may make a pattern. With the masks: the cells
  // that start one and everything joined to them. Without: the cells changed since the last detection
  // (_changedSinceDetection) and those of _rewalk, those linked to them, and everything joined to either.
  void MarkChangedChunks();
  // Keeps in _rewalk the cells of the chunks that made a pattern.
  void KeepChunksToWalkAgain();
  // FindChunks over the marked cells only, in the same order.
  void FindChangedChunks();
  // Two keys whose slots a run may join: the walk's comparison, with every stack of several pieces taken to
  // match.
  static bool MayJoin(std::uint8_t key, std::uint8_t nextKey);
  // visited: the visited flag of the run's direction.
  // Cells are board cells (see _cellSlots); side is Right or Top.
  void FindLinearChunk(std::uint32_t cell, Side side, SlotFlag visited);
  // The same, reading the cells' keys from `keys` (per board cell), which hold every key the run reads.
  void FindLinearChunkOnKeys(std::uint32_t cell, Side side, SlotFlag visited, const std::uint8_t* keys);
  template <class Keys>
  void WalkRun(std::uint32_t cell, Side side, SlotFlag visited, Keys&& keyOf);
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
  // Lists the stacks of the recorded chunks in MatchData, in the order the chunks were recorded.
  void RecordChunks();
  void FindMatchPatterns();
  // Zeroes the matching counts of the recorded chunks' stacks and forgets every chunk.
  void ClearChunks();
  void FixPatternKeyNode(Pattern& pattern);
  static Slot* GetKeySlotFromSwaps(const std::vector<std::shared_ptr<ExecutedSwapData>>& swaps,
                                   const Pattern& pattern);
  // An empty chunk from the pool, by its index.
  std::uint32_t NewChunk();

  MatchPatternHandler* _matchPatternHandler = nullptr;
  GravityEffectSystem* _gravityEffectSystem = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  SlotFlags _slotFlags;
  MatchData* _matchData = nullptr;
  UserActionData* _userActionData = nullptr;
  FrameBoosterData* _frameBoosterData = nullptr;
  // A chunk of the detection under way: its cells in the order their stacks joined it (emptied once another
  // chunk takes them in), whether one of its stacks is not fully free, its stacks once recorded, whether it
  // made a pattern, and the most stacks following a stack in any of its runs.
  struct Chunk {
    std::vector<std::uint32_t> cells;
    MatchData::Chunk stacks;
    bool locked = false;
    bool recorded = false;
    bool patterned = false;
    std::int32_t longestRun = 0;
  };
  // Every chunk made so far; the first _chunksUsed belong to the detection under way.
  std::vector<Chunk> _chunks;
  std::uint32_t _chunksUsed = 0;
  // The chunks without a locked stack, in the order they were recorded.
  std::vector<std::uint32_t> _recorded;
  // Per board cell, one more than the chunk its stack is in, or 0; back to 0 after every detection.
  std::vector<std::uint32_t> _chunkOf;
  // Whether the runs walk only first-pass cells, whose _freeKeys tell this step's fully free stacks.
  bool _freeKeysHold = false;
  // False when the detection under way knows that no fully free stacks stand in a square joined on three sides.
  bool _squaresMayForm = true;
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
  // The board's count of cleared listings at that pass (see ListedPassCells), while it stands for every step
  // since.
  std::uint64_t _listingsSeen = 0;
  bool _listingsFollowed = false;
  // Calls visit with every first-pass cell the board lists as changed since the last first pass (some more than
  // once, and some unchanged), or returns false when the lists may not hold all of them: the board's own list,
  // and the one gravity took from it, when it took one since. Read only while the last first pass read only
  // tracked cells.
  template <class Visit>
  bool ListedPassCells(Visit&& visit);
  std::optional<std::uint32_t> _starter;
  // Sets _starter to the first cell that starts a pattern, if any.
  void FindStarter();
  // Per first-pass cell, its revision, read at every pass.
  std::vector<const BoardRevision*> _passRevisions;
  // The first pass on bit masks, used where every region cell's Right and Top neighbours are the region cells
  // beside it on the board; and what they answered when a key last changed.
  bool _maskPass = false;
  MatchStartMasks _startMasks;
  bool _masksStartPattern = false;
  // With the masks, the first pass also keeps every region cell's key (fully free or not) in masks of their
  // own, which the marking of chunks spreads through: per board cell, the key they hold for it; the
  // region's cells; per first-pass cell its bit and per bit its first-pass cell; and the marks being spread.
  MatchStartMasks _keyMasks;
  std::vector<std::uint8_t> _maskedKeys;
  std::vector<std::uint64_t> _regionMask;
  std::vector<std::uint32_t> _passBits;
  std::vector<std::uint32_t> _passCellOfBit;
  std::vector<std::uint64_t> _spreadMask;
  // The cells that may join their Right neighbour, and their Top one, in a detection with the masks: a run
  // from any other cell that way ends where it starts.
  std::vector<std::uint64_t> _joinsRight;
  std::vector<std::uint64_t> _joinsTop;
  // How many times the first pass was planned.
  std::uint32_t _plansMade = 0;
  // The first pass of a cell with the masks: its key in both (its first-pass key in _freeKeys too), and whether
  // its first-pass key changed.
  bool PassMaskedCell(std::uint32_t passCell);
  // Per board cell, its key and the cell's revision it was worked out at (NoRevision when the cell does not
  // follow the board's count, whose key is worked out at every look).
  static constexpr std::uint64_t NoRevision = ~std::uint64_t{0};
  std::vector<std::uint8_t> _keys;
  std::vector<std::uint64_t> _keyRevisions;
  // The board's count at the start of the last detection, when it read only tracked cells and walked a closed
  // region; and, without the masks, the cells of its chunks that made a pattern, as first-pass cells.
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
  // Per first-pass cell, one bit: whether the detection walks it; and the cells still to spread a marking from.
  std::vector<std::uint64_t> _walked;
  std::vector<std::uint32_t> _toSpread;
  bool IsWalked(std::uint32_t i) const { return ((_walked[i >> 6] >> (i & 63)) & 1) != 0; }
  // Without the masks, the first-pass cells changed since the last detection (while _lastDetection holds), one
  // bit each, as the first passes found them.
  std::vector<std::uint64_t> _changedSinceDetection;
  void ListAsChanged(std::uint32_t i) { _changedSinceDetection[i >> 6] |= std::uint64_t{1} << (i & 63); }
  void ForgetChanges() { std::fill(_changedSinceDetection.begin(), _changedSinceDetection.end(), 0); }
  // Calls visit with each first-pass cell whose bit is set, in order.
  template <class Visit>
  static void ForEachBit(const std::vector<std::uint64_t>& bits, Visit&& visit) {
    for (std::size_t w = 0; w < bits.size(); ++w)
      for (std::uint64_t word = bits[w]; word != 0; word &= word - 1)
        visit(static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))));
  }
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
