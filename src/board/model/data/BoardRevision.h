// A board's change count. Every setter of what the board's systems read from the board moves it on: a
// cell's stack, tiles, attachments, neighbours and locks; a stack's pieces, parent and lock; a piece's or
// tile's model, layers and parent. A pass over the board that remembers the count it last saw may skip
// the next pass while the count is unchanged, since it would read exactly what it read before.
//
// The count lives with the board's cells; cells, stacks, pieces and tiles hold a plain pointer to it,
// taken when they join the board and kept after they leave (a change to a piece off the board only costs a
// pass, never misses one).
//
// Each cell keeps a revision of its own that follows the board's: a change to the cell or to what it holds
// (its stack, the stack's pieces and lock, its tiles and locks) moves the board's count on and stamps the
// cell with the board's new count. A pass that remembers, per cell, the board's count when it last read the
// cell may read again only the cells stamped later. Cells, stacks, pieces and tiles on a cell hold the
// cell's revision; a stack or piece that leaves keeps the last one until it joins another cell, so a change
// to it off the board marks the cell it left (a wasted read, never a missed one).
//
// The board also lists the cells changed since its one reader (gravity's walk) last took the list, each
// cell once per listing, in the order of their first change in it.
//
// A change made in a merge window (see Merging) to the cell the board's last change was made to, when that change
// too was made in the window and in the same listing, is folded into it: the cell's stamp and the board's count
// stay where that change left them. No reader runs inside a window, so none can have read between the two
// changes, and each sees the cell changed exactly when it would have seen the second.
//
// Beside it runs the motion count: moved on when something outside the gravity systems pushes a stack's
// picture (an explosion's impact), so that the pass that draws the pictures, which leaves resting stacks
// alone, looks at every stack again.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tilvane::board {

class BoardRevision {
 public:
  // The board's count; for a cell's revision, the board's count at the cell's last change (0 before any).
  std::uint64_t Value() const { return _value; }
  void Bump() {
    if (BoardRevision* board = _board) {
      // Folded into the board's last change, which was this cell's in this listing.
      if (_value == board->_value && _value > board->_mergedAbove && _listedIn == board->_listing) return;
      // The board's own count is a plain counter, moved on here.
      _value = ++board->_value;
      if (_listedIn != board->_listing) List(*board);
    } else {
      ++_value;
    }
  }
  static void Bump(BoardRevision* revision) {
    if (revision) revision->Bump();
  }
  // Makes this the revision of a cell that follows the board's (none: a board's own again); `cell` is what the
  // cell is listed as among the changed cells. A cell's revision given as the board follows that cell's board.
  void Follow(BoardRevision* board, std::uint32_t cell) {
    _board = board && board->_board ? board->_board : board;
    _cell = cell;
    _listedIn = ~std::uint64_t{0};
  }
  // A board's cells changed since the last ClearChangedCells, as the cells handed to Follow.
  const std::vector<std::uint32_t>& ChangedCells() const { return _changed; }
  void ClearChangedCells() {
    _changed.clear();
    ++_listing;
    ++_listingsCleared;
  }
  // How many listings were cleared or handed over so far: a reader that saw the same number saw the list that
  // still holds every cell changed since.
  std::uint64_t ListingsCleared() const { return _listingsCleared; }
  // Starts a new listing after the cells listed so far, which stay: a cell changed again is listed again.
  void StartListing() { ++_listing; }
  // Hands the list over, swapped into `into` (its old contents are dropped), and starts a new, empty listing.
  void TakeChangedCells(std::vector<std::uint32_t>& into) {
    into.swap(_changed);
    ClearChangedCells();
  }
  // While one lives, changes to the cell last changed fold into its change (see above). Open it only around
  // changes of the model that run no reader of revisions in between. Windows nest.
  class Merging {
   public:
    explicit Merging(BoardRevision& board)
        : _board(board._board ? *board._board : board), _outer(_board._mergedAbove) {
      _board._mergedAbove = std::min(_outer, _board._value);
    }
    ~Merging() { _board._mergedAbove = _outer; }
    Merging(const Merging&) = delete;
    Merging& operator=(const Merging&) = delete;

   private:
    BoardRevision& _board;
    std::uint64_t _outer;
  };
  // The board's revision this one follows, or this one for a board's own.
  const BoardRevision* Board() const { return _board ? _board : this; }
  std::uint64_t MotionValue() const { return _board ? _board->_motion : _motion; }
  void BumpMotion() {
    if (_board)
      _board->BumpMotion();
    else
      ++_motion;
  }

 private:
  // Lists the cell in the board's current listing; kept out of line so that Bump stays small.
  [[gnu::noinline]] void List(BoardRevision& board) {
    _listedIn = board._listing;
    board._changed.push_back(_cell);
  }

  BoardRevision* _board = nullptr;
  std::uint64_t _value = 0;
  std::uint64_t _motion = 0;
  // A cell's: what it lists itself as, and the board's listing it is in.
  std::uint32_t _cell = 0;
  std::uint64_t _listedIn = ~std::uint64_t{0};
  // A board's: its changed cells and the count of listings taken.
  std::vector<std::uint32_t> _changed;
  std::uint64_t _listing = 0;
  std::uint64_t _listingsCleared = 0;
  // A board's: while a merge window is open, its count when the outermost one opened; else the largest count.
  std::uint64_t _mergedAbove = ~std::uint64_t{0};
};

}  // namespace tilvane::board
