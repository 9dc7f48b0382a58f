// Shows a rainbow's strike: a ray to each struck piece in turn, `rainbowDelay` apart, then the burst after
// `rainbowDestroyDelay`, and only then `onComplete`, so the board stays locked while it plays. `showAction` runs
// as each ray arrives. A piece destroyed before its turn is skipped at once (an error is logged) and costs no
// wait. The glow stands on the rainbow (an ice cream's own view serves as its glow) and each ray flies from it to
// its piece, `showAction` running as the ray arrives; the rays burst together at the end. A board without the
// glow's and rays' views still strikes with the same timing, each piece acted on as its turn comes.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "board/presentation/BoardPresentation.h"
#include "board_view/RainbowEffectController.h"
#include "board_view/RainbowTargetController.h"
#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoreSfxManager;
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class Item;
class ItemStack;
class Slot;
class TargetTracker;
}  // namespace tilvane::board

namespace tilvane::board_view {

class IceCreamPresentationHandler;
class RainbowEffectController;
class TargetObjectPresentationHandler;

class RainbowPresentationHandler : public board::IRainbowPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IRainbowPresentationHandler>;

  using ShowAction = std::function<void(board::ExplosionType, const std::shared_ptr<board::ItemStack>&, board::BeadColor)>;

  void Inject(di::Injector& in);

  // Starts the strike and returns at once.
  void ShowRainbowActivation(board::Slot* slot, std::shared_ptr<board::Item> item,
                             std::vector<std::shared_ptr<board::ItemStack>> itemStacks, board::BeadColor color,
                             board::ExplosionType explosionType, ShowAction showAction,
                             std::function<void()> onComplete, bool isSuperRainbowBall) override;
  void ShowBeadItem(const std::shared_ptr<board::ItemStack>& itemStack) override;
  // The struck look on a stack's coloured piece, and its clearing.
  void ResetItemStacksShowEffect(const std::shared_ptr<board::ItemStack>& itemStack) override;
  void ResetItemStacksShowEffect(const std::vector<std::shared_ptr<board::ItemStack>>& itemStacks) override;
  // The bead's look flies to its goal icon; a board without goal views completes at once.
  void ShowBeadToTarget(const std::shared_ptr<board::Item>& item, board::TargetTracker* targetTracker,
                        std::function<void()> onComplete) override;

 private:
  // The glow for this strike: the ice cream's own, else a new one; none on a board without the glow's view.
  RainbowEffectController* CreateEffect(board::Slot* slot, const std::shared_ptr<board::Item>& item,
                                        board::BeadColor color, bool isSuperRainbowBall);
  async::Task<> Strike(RainbowEffectController* effect, std::vector<std::shared_ptr<board::ItemStack>> itemStacks,
                       board::BeadColor color, board::ExplosionType explosionType, ShowAction showAction,
                       std::function<void()> onComplete);

  const app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TargetObjectPresentationHandler* _targetObjectPresentationHandler = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  IceCreamPresentationHandler* _iceCreamPresentationHandler = nullptr;
  RainbowEffectController::Factory* _effectFactory = nullptr;
  RainbowTargetController::Factory* _targetFactory = nullptr;
};

}  // namespace tilvane::board_view
