/*
 * Gives a jam jar's view the skin of a bead colour, and starts the flight of an opened jar by
 * passing it to the shared target object handler. Both go through GetSkinName, so the jar on the
 * board and the one in flight wear the same skin for the same colour.
 */
#include "board_view/JamJarPresentationHandler.h"

#include <utility>

#include "board/model/entities/Item.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void JamJarPresentationHandler::Inject(di::Injector& in) { in(_targetObjectPresentationHandler); }

std::string JamJarPresentationHandler::GetSkinName(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Blue: return "Blue";
    case board::BeadColor::Red: return "Red";
    case board::BeadColor::Green: return "Green";
    case board::BeadColor::Yellow: return "Yellow";
    case board::BeadColor::Cyan: return "Cyan";
    case board::BeadColor::Pink: return "Pink";
    default: return "Empty";
  }
}

void JamJarPresentationHandler::PlayFirstMatchAnimation(const board::Item& jamJar, board::BeadColor color) {
  board::EntityFacade* facade = jamJar.GetEntityFacade();
  board::IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  // A jar without a facade or a spine player is passed over silently.
  if (!player) return;
  // The skin goes on before the clip starts, so its first frame already shows the colour.
  player->SetSkin(GetSkinName(color));
  player->TryPlay("not_matched", {}, false, 0);
}

void JamJarPresentationHandler::PlayTargetAnimation(const board::Item& jamJar,
                                                    const board::TargetTracker* targetTracker,
                                                    const board::ItemModel* itemModel, board::BeadColor color,
                                                    std::function<void()> onComplete) {
  // The callback is moved on and not kept here, so its call rests with the target object handler.
  _targetObjectPresentationHandler->CreateTargetObject(jamJar, std::move(onComplete), targetTracker, itemModel,
                                                       GetSkinName(color));
}

}  // namespace tilvane::board_view
