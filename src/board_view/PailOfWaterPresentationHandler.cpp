/*
 * Gathers callbacks per pail so that one action answers several hits. An entry in the map means an
 * action is running: the first hit creates it and starts the animation, later hits append to it,
 * and completion removes it. Pails are keyed by address.
 */
#include "board_view/PailOfWaterPresentationHandler.h"

#include <utility>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/entities/Item.h"
#include "board_view/EntitySpineAnimationController.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

namespace {
constexpr const char* ActionAnimation = "action";
}

void PailOfWaterPresentationHandler::Inject(di::Injector& in) { in.Optional(_parameters); }

void PailOfWaterPresentationHandler::PlayHitAnimation(const board::Item& pailOfWater, std::function<void()> onComplete) {
  auto running = _itemToAction.find(&pailOfWater);
  if (running != _itemToAction.end()) {
    running->second.push_back(std::move(onComplete));
    return;
  }
  // Registered before playing, so a completion reported during the play call already finds its
  // callback.
  _itemToAction[&pailOfWater].push_back(std::move(onComplete));

  board::EntityFacade* facade = pailOfWater.GetEntityFacade();
  board::IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  if (!player) return CompleteAction(&pailOfWater);  // nothing to watch: the pail pours at once
  if (auto* skeleton = dynamic_cast<EntitySpineAnimationController*>(player);
      skeleton && _parameters && _parameters->pailOfWaterDuration > 0.0f) {
    const float length = skeleton->GetAnimationDuration(ActionAnimation);
    // A 2 s animation with a wanted 0.5 s plays at 4 times speed.
    if (length > 0.0f) skeleton->SetTimeScale(length / _parameters->pailOfWaterDuration);
  }
  const board::Item* key = &pailOfWater;
  if (!player->TryPlay(ActionAnimation, [this, key] { CompleteAction(key); }, false, 0)) CompleteAction(key);
}

void PailOfWaterPresentationHandler::CompleteAction(const board::Item* pailOfWater) {
  // The entry leaves the map before its callbacks run, so a callback that hits the same pail
  // starts a new action instead of growing the list being walked.
  auto node = _itemToAction.extract(pailOfWater);
  if (node.empty()) return;  // already completed (a failed play may report twice)
  for (std::function<void()>& callback : node.mapped())
    if (callback) callback();
}

}  // namespace tilvane::board_view
