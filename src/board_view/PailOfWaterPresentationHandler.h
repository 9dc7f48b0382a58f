// Shows a pail of water pouring when one of its water tiles is lost. While the pail's "action" plays, further
// losses only wait for it: every callback gathered runs, in order, when that one action ends, and the next
// loss starts a new action. The action is stretched to last `pailOfWaterDuration` seconds.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"
#include <functional>
#include <unordered_map>
#include <vector>

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class PailOfWaterPresentationHandler : public board::IPailOfWaterPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IPailOfWaterPresentationHandler>;

  virtual ~PailOfWaterPresentationHandler() = default;
  void Inject(di::Injector& in);

  void PlayHitAnimation(const board::Item& pailOfWater, std::function<void()> onComplete) override;
  bool IsPlaying(const board::Item& pailOfWater) const { return _itemToAction.contains(&pailOfWater); }

 private:
  void CompleteAction(const board::Item* pailOfWater);

  app::Match3PresentationParameters* _parameters = nullptr;
  std::unordered_map<const board::Item*, std::vector<std::function<void()>>> _itemToAction;
};

}  // namespace tilvane::board_view
