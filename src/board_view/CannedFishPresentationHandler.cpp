/*
 * Aims the throwing view's target points at the destination cells, starts the throw and arranges
 * its end. The points are moved and the speed is set before "to_slot" starts, and one duration
 * drives both the speed and the delay before the callback. The only state kept is the two injected
 * services, and each is checked before use.
 */
#include "board_view/CannedFishPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/Slot.h"
#include "board_view/CannedFishController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/ItemFacadeView.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

void CannedFishPresentationHandler::Inject(di::Injector& in) { in.Optional(_parameters).Optional(_coroutineHandler); }

namespace {

// Puts the view's target point `index` on the cell's view, so the throw lands the content there.
void AimTargetPoint(ItemFacadeView& view, std::size_t index, const board::Slot* target) {
  // A missing target, an index past the view's components or an empty entry leaves the point where
  // it already is.
  if (!target || index >= view.components.size() || !view.components[index]) return;
  // The cell's own view gives the position when there is one; otherwise the slot's model position
  // is used with z = 0.
  const engine::Vector3 position = target->Facade ? target->Facade->transform().Position()
                                                  : engine::Vector3{target->Position.x, target->Position.y, 0.0f};
  engine::Transform& point = *view.components[index];
  if (auto* controller = point.gameObject().GetComponent<CannedFishController>())
    controller->SetTargetPosition(position);
  else
    point.SetPosition(position);
}

}  // namespace

void CannedFishPresentationHandler::MoveCannedFishItems(board::Item& mainItem, board::Slot* targetSlot1,
                                                        board::Slot* targetSlot2, std::function<void()> onComplete) {
  if (auto* view = dynamic_cast<ItemFacadeView*>(mainItem.Facade)) {
    AimTargetPoint(*view, 0, targetSlot1);
    AimTargetPoint(*view, 1, targetSlot2);
  }
  const float duration = _parameters ? _parameters->cannedFishMovementDuration : 0.0f;
  auto* player = mainItem.Facade ? mainItem.Facade->entitySpineAnimationController : nullptr;
  auto* view = dynamic_cast<EntitySpineAnimationController*>(player);
  if (view) view->SetTimeScale("to_slot", duration);
  if (player) player->Play("to_slot", {}, false, Track);
  // With nothing to time the throw, completion runs inside this call, before it returns.
  if (!_coroutineHandler) {
    if (onComplete) onComplete();
    if (view) view->SetTimeScale(1.0f);
    return;
  }
  // The item may go away during the delay or inside the callback, so expiry is tested after the
  // callback and just before the raw view pointer is used. The callback itself runs either way.
  std::weak_ptr<board::Item> weak = mainItem.shared_from_this();
  _coroutineHandler->ActionAfterDelay(duration, [weak, view, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (view && !weak.expired()) view->SetTimeScale(1.0f);
  });
}

}  // namespace tilvane::board_view
