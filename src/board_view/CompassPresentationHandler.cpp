/*
 * Turns a layer and a facing into animation names and plays them on the item's spine player. An
 * item without a facade or player shows nothing. The hand methods build their names before they
 * look for the player, so a side that is not straight throws even when nothing could be shown.
 */
#include "board_view/CompassPresentationHandler.h"

#include <stdexcept>

#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board_view/TargetObjectPresentationHandler.h"

namespace tilvane::board_view {

namespace {

// Sides other than the four straight ones would give a name outside the art's contract, so they
// throw instead.
int Degrees(board::Side side) {
  switch (side) {
    case board::Side::Right:
    case board::Side::Top:
    case board::Side::Left:
    case board::Side::Bottom:
      return board::SideUtil::ConvertSideToDegree(side);
    default:
      throw std::out_of_range("side: a compass hand faces a straight side");
  }
}

board::IEntitySpineAnimationController* PlayerOf(board::Item& item) {
  return item.Facade ? item.Facade->entitySpineAnimationController : nullptr;
}

}  // namespace

void CompassPresentationHandler::Inject(di::Injector& in) { in.Optional(_targetObjectPresentationHandler); }

std::string CompassPresentationHandler::HandIdleName(std::int32_t layer, board::Side side) {
  return "idle_" + std::to_string(layer) + "_" + std::to_string(Degrees(side));
}

// Two steps back in RotateSide make the quarter turn clockwise: layer 1 facing Top gives
// "transition_1_90_to_0".
std::string CompassPresentationHandler::RotationName(std::int32_t layer, board::Side fromSide) {
  const board::Side toSide = board::SideUtil::RotateSide(fromSide, -2);
  return "transition_" + std::to_string(layer) + "_" + std::to_string(Degrees(fromSide)) + "_to_" +
         std::to_string(Degrees(toSide));
}

void CompassPresentationHandler::PlayIdleCompassAnimation(board::Item& item, std::int32_t layer) {
  if (auto* player = PlayerOf(item)) player->Play("idle_" + std::to_string(layer), {}, false, 0);
}

void CompassPresentationHandler::PlayIdleHandAnimation(board::Item& item, std::int32_t layer, board::Side toSide) {
  const std::string name = HandIdleName(layer, toSide);
  if (auto* player = PlayerOf(item)) player->Play(name, {}, false, CompassHandTrack);
}

// The idle is named for the side the turn ends on, so it must use the same -2 step as RotationName
// or the hand would jump when the turn ends. From Top on layer 1 it is "idle_1_0".
void CompassPresentationHandler::PlayRotateAnimation(board::Item& item, board::Side fromSide) {
  const std::string turn = RotationName(item.Layer(), fromSide);
  const std::string idle = HandIdleName(item.Layer(), board::SideUtil::RotateSide(fromSide, -2));
  if (auto* player = PlayerOf(item)) {
    player->Play(turn, {}, false, CompassHandTrack);
    player->AddToPlayList(idle, {}, true, CompassHandTrack);
  }
}

void CompassPresentationHandler::PlayToTargetAnimation(board::Item& item, std::function<void()> onComplete,
                                                       const board::TargetTracker* tracker) {
  // The callback has to run without a flight handler too, or a caller waiting for the arrival
  // would never go on.
  if (!_targetObjectPresentationHandler) {
    if (onComplete) onComplete();
    return;
  }
  _targetObjectPresentationHandler->CreateTargetObject(item, std::move(onComplete), tracker, item.Model(), {});
}

}  // namespace tilvane::board_view
