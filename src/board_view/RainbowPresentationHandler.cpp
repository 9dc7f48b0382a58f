#include "board_view/RainbowPresentationHandler.h"

#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "platform/async/Waits.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void RainbowPresentationHandler::Inject(di::Injector& in) {
  in(_parameters)(_coroutineHandler).Optional(_targetObjectPresentationHandler);
}

void RainbowPresentationHandler::ShowRainbowActivation(board::Slot*, std::shared_ptr<board::Item>,
                                                       std::vector<std::shared_ptr<board::ItemStack>> itemStacks,
                                                       board::BeadColor color, board::ExplosionType explosionType,
                                                       ShowAction showAction, std::function<void()> onComplete,
                                                       bool) {
  _coroutineHandler->FireCoroutine(
      Strike(std::move(itemStacks), color, explosionType, std::move(showAction), std::move(onComplete)));
}

async::Task<> RainbowPresentationHandler::Strike(std::vector<std::shared_ptr<board::ItemStack>> itemStacks,
                                                 board::BeadColor color, board::ExplosionType explosionType,
                                                 ShowAction showAction, std::function<void()> onComplete) {
  for (const std::shared_ptr<board::ItemStack>& stack : itemStacks) {
    if (stack->IsDestroyed()) {
      core::Log::Error("Target (" + std::to_string(stack->Position.x) + ", " + std::to_string(stack->Position.y) +
                       ") is already destroyed");
      continue;
    }
    // The ray reaches its piece as it is sent until the ray views fly it.
    if (showAction) showAction(explosionType, stack, color);
    co_await async::Delay(_parameters->rainbowDelay);
  }
  co_await async::Delay(_parameters->rainbowDestroyDelay);
  if (onComplete) onComplete();
}

void RainbowPresentationHandler::ShowBeadItem(const std::shared_ptr<board::ItemStack>&) {}

void RainbowPresentationHandler::ResetItemStacksShowEffect(const std::shared_ptr<board::ItemStack>&) {}

void RainbowPresentationHandler::ShowBeadToTarget(const std::shared_ptr<board::Item>& item,
                                                  board::TargetTracker* targetTracker,
                                                  std::function<void()> onComplete) {
  // A board without goal views counts the bead at once.
  if (!_targetObjectPresentationHandler || !item) {
    if (onComplete) onComplete();
    return;
  }
  _targetObjectPresentationHandler->CreateTargetObject(*item, std::move(onComplete), targetTracker, item->Model(), {});
}

}  // namespace tilvane::board_view
