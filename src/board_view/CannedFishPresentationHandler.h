// Shows a canned-fish box or pack throwing its two contents: its view plays "to_slot" on track 2 at the speed that
// makes it last the tuned throw time, and the completion callback runs exactly that long after the throw starts,
// after which the view plays at normal speed again.
#pragma once
#include <functional>

#include "platform/di/Injector.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::board {
class Item;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

class CannedFishPresentationHandler {
 public:
  static constexpr std::int32_t Track = 2;

  virtual ~CannedFishPresentationHandler() = default;
  void Inject(di::Injector& in);

  // A target may be missing when its content had nowhere to go.
  virtual void MoveCannedFishItems(board::Item& mainItem, board::Slot* targetSlot1, board::Slot* targetSlot2,
                                   std::function<void()> onComplete);

 private:
  app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
