// Shows a praise word over the board: one new view per call, at a world position or at the centre of the
// screen, when the board's art has the praise view. It keeps a list of what it was asked to show, for the scripted driver and tests.
#pragma once
#include <optional>
#include <vector>

#include "board/model/core/EncourageType.h"
#include "board/presentation/BoardPresentation.h"
#include "board_view/EncouragementController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
struct CoreGamePrefabs;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class EncouragementPresentationHandler : public board::IEncouragementPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IEncouragementPresentationHandler>;

  struct ShownEncouragement {
    // None: the centre of the screen.
    std::optional<engine::Vector3> Position;
    board::EncourageType Type = board::EncourageType::None;
  };

  virtual ~EncouragementPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The board passes a slot's position with z 0.
  void ShowEncouragement(engine::Vector3 position, board::EncourageType type) override;
  // At the main camera's position, the centre of the screen.
  void ShowEncouragement(board::EncourageType type) override;

  const std::vector<ShownEncouragement>& Shown() const { return _shown; }

 private:
  bool CanShowView() const;

  EncouragementController::Factory* _encouragementFactory = nullptr;
  const board::CoreGamePrefabs* _prefabs = nullptr;
  std::vector<ShownEncouragement> _shown;
};

}  // namespace tilvane::board_view
