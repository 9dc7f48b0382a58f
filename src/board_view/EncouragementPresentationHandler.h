// Shows an encouragement at a position or at the presentation's own place. Until its presentation arrives with
// its feature it only keeps what it was asked to show.
#pragma once
#include <optional>
#include <vector>

#include "board/model/core/EncourageType.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class EncouragementPresentationHandler {
 public:
  struct ShownEncouragement {
    // None: the presentation's own place.
    std::optional<engine::Vector3> Position;
    board::EncourageType Type = board::EncourageType::None;
  };

  virtual ~EncouragementPresentationHandler() = default;

  virtual void ShowEncouragement(engine::Vector3 position, board::EncourageType type) {
    _shown.push_back({position, type});
  }
  virtual void ShowEncouragement(board::EncourageType type) { _shown.push_back({std::nullopt, type}); }

  const std::vector<ShownEncouragement>& Shown() const { return _shown; }

 private:
  std::vector<ShownEncouragement> _shown;
};

}  // namespace tilvane::board_view
