/*
 * Drives the cat through the skeletal player of the house's facade, and hands the flight to the
 * goal over to the target object handler. Each sequence starts with a play on the cat's track and
 * queues the rest behind it, so a new sequence takes over from the one before. An item without a
 * facade or player is skipped.
 */
#include "board_view/CatHousePresentationHandler.h"

#include <utility>

#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {
namespace {

// Gives null when either the facade or its player is missing; callers test only this one result.
board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  board::EntityFacade* facade = item.GetEntityFacade();
  return facade ? facade->entitySpineAnimationController : nullptr;
}

}  // namespace

// Must run before PlayToTargetAnimation, which uses the handler without a null check.
void CatHousePresentationHandler::Inject(di::Injector& in) { in(_targetObjectPresentationHandler); }

void CatHousePresentationHandler::ShowComeOutCat(const board::Item& item) {
  board::IEntitySpineAnimationController* player = PlayerOf(item);
  if (!player) return;
  // The order matters: the first call starts the track and the idle is queued after it. The
  // looping idle comes last because it has no end of its own.
  player->TryPlay("rabbit_coming_out", {}, false, CatTrackIndex);
  player->AddToPlayList("rabbit_idle", {}, true, CatTrackIndex);
}

void CatHousePresentationHandler::ShowGoInCat(const board::Item& item) {
  // Nothing is queued after this, unlike ducking in place, so the idle does not come back until
  // the cat is shown again.
  if (board::IEntitySpineAnimationController* player = PlayerOf(item))
    player->TryPlay("rabbit_going_inside", {}, false, CatTrackIndex);
}

void CatHousePresentationHandler::HideAndAppearInSamePlaceAnim(const board::Item& item) {
  board::IEntitySpineAnimationController* player = PlayerOf(item);
  if (!player) return;
  player->TryPlay("rabbit_going_inside", {}, false, CatTrackIndex);
  player->AddToPlayList("rabbit_coming_out", {}, false, CatTrackIndex);
  player->AddToPlayList("rabbit_idle", {}, true, CatTrackIndex);
}

void CatHousePresentationHandler::StopCatAnimation(const board::Item& item) {
  if (board::IEntitySpineAnimationController* player = PlayerOf(item)) player->SetEmptyAnimation(CatTrackIndex);
}

void CatHousePresentationHandler::SetTarget(const board::Item& item, const board::TargetTracker* targetTracker) {
  board::EntityFacade* facade = item.GetEntityFacade();
  // The facade is looked up here rather than through PlayerOf because SetupTargetBone needs it as
  // well as the player.
  board::IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  if (!player || !targetTracker) return;
  player->SetupTargetBone(*facade, targetTracker->Type);
}

void CatHousePresentationHandler::PlayToTargetAnimation(const board::Item& item, std::function<void()> onComplete,
                                                        const board::TargetTracker* targetTracker) {
  // The callback is moved on to the target object handler, which from then on is responsible for
  // running it.
  _targetObjectPresentationHandler->CreateTargetObject(item, std::move(onComplete), targetTracker, item.Model(), {});
}

}  // namespace tilvane::board_view
