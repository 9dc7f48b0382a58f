// Shows a shuffle of a board left without moves: a no-move notice, then a shuffle notice, and while the latter is
// still up every moved piece swells and drifts outwards from the region's centre, glides to its new slot (still
// pushed outwards) and settles there. The completion runs once, after the slowest piece has settled, or at once
// when no entry has a view to animate. The notices are made under the level's heads-up canvas (at the scene's
// top without one).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/model/core/ShuffleData.h"
#include "board/model/data/Int2.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::board {
struct CoreGamePrefabs;
class ItemStack;
class Slot;
class SlotContainer;
}  // namespace tilvane::board

namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class BoardShufflingPresentationHandler : public board::IBoardShufflingPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBoardShufflingPresentationHandler>;

  virtual ~BoardShufflingPresentationHandler() = default;

  void Inject(di::Injector& in);

  // Shows the notices and the moves, then calls onCompleted, which applies them to the board.
  void Shuffle(const std::vector<board::ShuffleData>& shuffles, std::function<void()> onCompleted) override;

  // How far a piece at the coordinate is pushed outwards from the centre.
  engine::Vector2 GetPositionOffset(board::Int2 coord, board::Int2 boardCenter) const;
  void StartShuffling(const std::vector<board::ShuffleData>& shuffles, std::function<void()> onCompleted);

  // The sorting order of the stack's items above their own (-1 puts them back).
  static void SetItemStackSortingLayer(board::ItemStack& itemStack, int sortingOrder);
  static void SetItemsSoringLayer(board::ItemStack& origin, board::Slot& destination, int sortingOrder);

 private:
  void ShowNoMoveFeedback(std::function<void()> onFinished);
  void ShowShufflingFeedback(std::function<void()> onFinished);
  void TearDownShuffling(const std::vector<board::ShuffleData>& shuffles, const std::function<void()>& onCompleted);
  void After(float seconds, std::function<void()> action);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  const board::CoreGamePrefabs* _prefabs = nullptr;
  engine::Transform* _coreCanvas = nullptr;
};

}  // namespace tilvane::board_view
