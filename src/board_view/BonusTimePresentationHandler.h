// Shows the bonus time's coins and its skip control. Until its presentation arrives it only counts the
// scores it was asked to show.
#pragma once
#include <cstdint>

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class BonusTimePresentationHandler {
 public:
  void HandleScoreAddition(std::int32_t score, const board::Item& item) {
    (void)item;
    ++ShownScores;
    ShownTotal += score;
  }

  std::int32_t ShownScores = 0;
  std::int32_t ShownTotal = 0;
};

}  // namespace tilvane::board_view
