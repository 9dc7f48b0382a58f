// Searches the current region for every swap that would make a group, and turns each into a pattern through
// the hint shape rules. Each row is walked both ways and each column up and down, following chains of one
// colour; a slot where a neighbouring piece of the chain's colour could be swapped in is a candidate (a
// "gap"), and the chain runs on through it. The candidates of each slot are rated by HintPatternHandler.
//
// Two ways in. FindPatterns is the plain synchronous search (board in, patterns out), for callers that need
// an answer now. FindAHint runs the same search on a worker thread: the slots are read into a snapshot on the
// main thread first, the worker walks only that snapshot, and PollFinished (main thread) turns the finished
// walk into patterns and writes them to the level's HintData. Cancel stops and joins the worker; a cancelled
// search leaves nothing behind. Storage is kept from search to search, so a warm search allocates nothing.
// A player with no frame to keep (the headless bot) may have FindAHint walk on the calling thread instead: the
// walk reads the same snapshot and its result lands on the same poll, so the game plays alike, without the
// hand-off to the worker and back.
//
// A walk walks again only the lines near cells that read differently from the last snapshot, and replays what
// the other lines found, in the order of a whole walk, so it finds what a whole walk would.
//
// A finished walk is kept with the board's change count, the region and the swap under way (none) it was
// read at. While none of those has moved, a search reads the board as the kept walk did, so it reuses the
// walk and only makes the patterns again: the plain search then also leaves a search in flight alone. While the
// patterns the last poll wrote to HintData from that walk are still there, the plain search hands out those.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "board/model/entities/Pattern.h"
#include "board/systems/HintPatternHandler.h"
#include "platform/async/CancellationToken.h"
#include "platform/di/Injector.h"

namespace tilvane::async {
class Worker;
}

namespace tilvane::board {

class BoardOperationsValidator;
class FrameDataContainer;
class HintData;
class SessionDataContainer;
class Slot;
class SlotContainer;

class HintPatternFinder {
 public:
  using PatternList = std::vector<std::shared_ptr<Pattern>>;

  HintPatternFinder();
  // Cancels and joins a running search.
  ~HintPatternFinder();
  HintPatternFinder(const HintPatternFinder&) = delete;
  HintPatternFinder& operator=(const HintPatternFinder&) = delete;

  void Inject(di::Injector& in);
  void Initialize();

  // The whole search on the calling thread: every pattern found, slot by slot, in region order.
  void FindPatterns(PatternList& patterns);
  // The same patterns, best first: by kind (Rainbow, Bomb, VerticalRocket, HorizontalRocket, PaperPlane,
  // Simple), then by hint points, keeping the search order among equals.
  void FindRankedPatterns(PatternList& patterns);
  static void RankPatterns(PatternList& patterns);
  static std::int32_t GetPatternPoint(const Pattern& pattern);
  // A kind's place in that ranking, 0 for the best; Simple and any other kind share the last place.
  static std::int32_t KindRank(PatternType type);

  // Starts the search on a worker thread. A search still running is cancelled first.
  void FindAHint();
  // Main thread, once per frame: on the poll after the one of the frame the search began, joins the worker
  // (waiting for it if it is still walking), writes the found patterns to HintData, clears IsFindingPattern and
  // sets IsFindingPatternFinished. True once the search has finished. The result lands on the same frame
  // however fast the thread ran, so a game plays the same from its seed and moves on any machine.
  bool PollFinished();
  // Stops a running search and waits for its thread; nothing of it reaches HintData.
  void Cancel();
  bool IsSearching() const;
  // The kept walk was read from the board as it stands now, so a search would make the same patterns from it.
  bool HoldsWalkOfCurrentBoard() const;
  // FindAHint walks at once on the calling thread, not on the worker. Takes effect from the next search.
  void SetSearchOnCallingThread(bool onCallingThread) { _searchOnCallingThread = onCallingThread; }

  // The next search reads and walks the whole board, as a new finder's would (for benchmarks of a whole walk).
  void ForgetKeptWalk();
  // Test seam: runs on the worker before each line it walks, with the search's token.
  void SetLineHook(std::function<void(const async::CancellationToken&)> hook) { _lineHook = std::move(hook); }

 private:
  struct Cell {
    Slot* slot = nullptr;
    BeadColor color = BeadColor::None;
    bool exists = false;
    bool matchingBlocked = false;
    bool validForHint = false;
    bool validForHintWithFake = false;
    bool validForSwapping = false;
    // Bit per straight side (Right, Top, Left, Bottom): a swap towards it is valid.
    std::uint8_t swapSides = 0;
    // Bit per straight side: no wall on it; and the neighbour there. Read only for a cell valid for swapping.
    std::uint8_t open = 0;
    std::array<Slot*, 4> neighbours{};
    bool operator==(const Cell&) const = default;
  };
  // One candidate a line's walk recorded, with what it was recorded with.
  struct Find {
    Int2 fakeSlot;
    BeadColor color = BeadColor::None;
    Side sideToSwap = Side::Null;
    Side iterationSide = Side::Null;
    Int2 lastCoord;
    std::int32_t count = 0;
    bool operator==(const Find&) const = default;
  };
  struct Pending {
    bool present = false;
    Int2 coord;
    BeadColor color = BeadColor::None;
    Side sideToSwap = Side::Null;
  };

  // What a walk's reads depend on beyond the cells it walks.
  struct BoardKey {
    const void* regionSlots = nullptr;
    std::size_t regionSize = 0;
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::uint64_t revision = 0;
    bool operator==(const BoardKey&) const = default;
  };
  // None when the board cannot tell a change: a cell that does not follow its count, or a swap under way.
  std::optional<BoardKey> CurrentBoardKey() const;

  // Reads the board into the snapshot; `key` is the board's key as it stands (CurrentBoardKey), worked out by the
  // caller, which has mostly just compared it with the kept walk's.
  void TakeSnapshot(const std::optional<BoardKey>& key);
  bool HoldsWalkOf(const std::optional<BoardKey>& key) const { return _walkKept && _snapshotKey && key == _snapshotKey; }
  // The walk, on the snapshot only; false when cancelled.
  bool FindPossibleChunks(const async::CancellationToken& token);
  void FindHintChunks();
  void MakePatterns(PatternList& patterns);

  // The lines that read the cell: its row and column and those on either side.
  void MarkLinesAround(Int2 c);
  // A row walked again whose candidates differ, cell by cell, in colour or side from before: the columns of those
  // cells look the candidates up on their way back, so they are walked again too.
  void MarkColumnsOfChangedCandidates(const std::vector<Find>& before, std::size_t rowLine);
  void Replay(const std::vector<Find>& finds);
  void SetLineHintData(Int2 initial, Int2 last, Side side, bool isReverseIteration);
  void SaveFakeCoordsData(Pending& pending, Int2 lastCoord, std::int32_t chainCount, Side iterationSide);
  void AddFakeCoordData(Int2 fakeSlot, BeadColor color, Side sideToSwap, Side iterationSide, Int2 lastCoord,
                        std::int32_t count);
  bool HasEntry(Int2 coord, BeadColor color, Side sideToSwap) const;

  bool InBounds(Int2 c) const {
    return c.x >= _minX && c.x <= _maxX && c.y >= _minY && c.y <= _maxY;
  }
  std::size_t Index(Int2 c) const {
    return static_cast<std::size_t>((c.y - _minY) * _width + (c.x - _minX));
  }
  const Cell* CellAt(Int2 c) const { return InBounds(c) && _cells[Index(c)].exists ? &_cells[Index(c)] : nullptr; }

  // What the walk reads of each cell, in one flat array with a border of absent cells around the box: a step
  // along a line or a look at a neighbour is an index offset, with no bounds test and no pointer to follow.
  enum WalkFlag : std::uint8_t {
    kExists = 1,
    kMatchingBlocked = 2,
    kValidForHint = 4,
    kValidForHintWithFake = 8,
    kValidForSwapping = 16,
  };
  struct WalkCell {
    BeadColor color = BeadColor::None;
    std::uint8_t flags = 0;
    // As Cell::swapSides.
    std::uint8_t swapSides = 0;
  };
  void FillWalkCells();
  std::ptrdiff_t WalkIndex(Int2 c) const { return (c.y - _minY + 1) * _walkStride + (c.x - _minX + 1); }

  SlotContainer* _slotContainer = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  HintPatternHandler* _hintPatternHandler = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  HintData* _hintData = nullptr;
  FrameDataContainer* _frameDataContainer = nullptr;

  std::int32_t _minX = 0, _maxX = -1, _minY = 0, _maxY = -1, _width = 0;
  std::vector<Cell> _cells;
  std::vector<WalkCell> _walkCells;
  std::int32_t _walkStride = 0;
  // The candidates of each cell, by cell index.
  std::vector<std::vector<FakeSlotHintData>> _slotToHintData;
  // Each line's candidates as its last walk recorded them: rows (forwards, backwards), then columns. A line
  // whose cells and neighbouring lines are unchanged records the same again, so it is replayed, not walked; a
  // line is marked from the snapshot that changed what it reads until a walk has walked it.
  std::vector<std::vector<Find>> _lineFinds;
  std::vector<std::uint8_t> _lineDirty;
  std::vector<Find>* _recording = nullptr;
  std::vector<Find> _previousFinds;
  // The key of the last snapshot, and whether the walk over it finished and is kept.
  std::optional<BoardKey> _snapshotKey;
  bool _walkKept = false;
  std::unique_ptr<async::Worker> _worker;
  bool _searchOnCallingThread = false;
  // A walk made on the calling thread whose result has not been taken yet.
  bool _walkedHere = false;
  bool _walkCompleted = false;
  // Polls since the search began: the first leaves the worker its frame, the second takes the result.
  std::int32_t _pollsSinceStart = 0;
  // The patterns the last poll wrote to HintData from the kept walk: where they start there, how many, the first.
  bool _landed = false;
  std::size_t _landedFrom = 0, _landedCount = 0;
  const Pattern* _landedFirst = nullptr;
  bool LandedPatternsStand() const;
  std::function<void(const async::CancellationToken&)> _lineHook;
  async::CancellationToken _token;
};

}  // namespace tilvane::board
