// Shows a canned-fish box or pack throwing its two contents: its view plays "to_slot" on track 2 at the speed that
// makes it last the tuned throw time, and the completion callback runs exactly that long after the throw starts,
// after which the view plays at normal speed again.
#pragma once
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::board {
class Item;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

class CannedFishPresentationHandler : public board::ICannedFishPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICannedFishPresentationHandler>;

  static constexpr std::int32_t Track = 2;

  virtual ~CannedFishPresentationHandler() = default;
  void Inject(di::Injector& in);

  // A target may be missing when its content had nowhere to go.
  void MoveCannedFishItems(board::Item& mainItem, board::Slot* targetSlot1, board::Slot* targetSlot2,
                           std::function<void()> onComplete) override;

 private:
  app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
