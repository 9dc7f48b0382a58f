// A board's change count. Every setter of what the board's systems read from the board moves it on: a
// cell's stack, tiles, attachments, neighbours and locks; a stack's pieces, parent and lock; a piece's or
// tile's model, layers and parent. A pass over the board that remembers the count it last saw may skip
// the next pass while the count is unchanged, since it would read exactly what it read before.
//
// The count lives with the board's cells; cells, stacks, pieces and tiles hold a plain pointer to it,
// taken when they join the board and kept after they leave (a change to a piece off the board only costs a
// pass, never misses one).
//
// Beside it runs the motion count: moved on when something outside the gravity systems pushes a stack's
// picture (an explosion's impact), so that the pass that draws the pictures, which leaves resting stacks
// alone, looks at every stack again.
#pragma once
#include <cstdint>

namespace tilvane::board {

class BoardRevision {
 public:
  std::uint64_t Value() const { return _value; }
  void Bump() { ++_value; }
  static void Bump(BoardRevision* revision) {
    if (revision) revision->Bump();
  }
  std::uint64_t MotionValue() const { return _motion; }
  void BumpMotion() { ++_motion; }

 private:
  std::uint64_t _value = 0;
  std::uint64_t _motion = 0;
};

}  // namespace tilvane::board
