#include "board_view/CannedFishPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board_view/EntitySpineAnimationController.h"

namespace tilvane::board_view {

void CannedFishPresentationHandler::Inject(di::Injector& in) { in.Optional(_parameters).Optional(_coroutineHandler); }

void CannedFishPresentationHandler::MoveCannedFishItems(board::Item& mainItem, board::Slot*, board::Slot*,
                                                        std::function<void()> onComplete) {
  const float duration = _parameters ? _parameters->cannedFishMovementDuration : 0.0f;
  auto* player = mainItem.Facade ? mainItem.Facade->entitySpineAnimationController : nullptr;
  auto* view = dynamic_cast<EntitySpineAnimationController*>(player);
  if (view && duration > 0.0f) {
    const float length = view->GetAnimationDuration("to_slot");
    if (length > 0.0f) view->SetTimeScale(length / duration);
  }
  if (player) player->Play("to_slot", {}, false, Track);
  if (!_coroutineHandler) {
    if (onComplete) onComplete();
    if (view) view->SetTimeScale(1.0f);
    return;
  }
  std::weak_ptr<board::Item> weak = mainItem.shared_from_this();
  _coroutineHandler->ActionAfterDelay(duration, [weak, view, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (view && !weak.expired()) view->SetTimeScale(1.0f);
  });
}

}  // namespace tilvane::board_view
