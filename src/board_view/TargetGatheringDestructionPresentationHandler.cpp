/*
 * Plays the destruction of items and tiles that count for a goal. A stationary one is destroyed in
 * place; another raises its goal display's pending count, then flies there by a skeletal animation
 * or by a transform move and shrink. Items may first travel to another slot and play a hit effect.
 * Two callbacks run on separate clocks: one says the entity is destroyed, after itemHitDelay, the
 * other that the gathering has ended, on arrival. The pending count raised at the start is lowered
 * by OnTargetGatheringMovementComplete, which the flight paths reach even when there is no view to
 * move.
 */
#include "board_view/TargetGatheringDestructionPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/SpineAnimationNames.h"
#include "board_view/EntityDestructionPresentationHandler.h"
#include "board_view/EntityTransformController.h"
#include "board_view/ExplosiveItemBeadGatheringPresentationHandler.h"
#include "platform/core/Random.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

// Later calls use these pointers without null checks, so injection must come before the first
// gathering.
void TargetGatheringDestructionPresentationHandler::Inject(di::Injector& in) {
  in(_animationsConfig)(_generalConfig)(_coroutineHandler)(_targetManager)(_entityDestructionPresentationHandler)(
      _explosiveItemBeadGatheringPresentationHandler);
}

namespace {
// A skeletal player held across delays: the view may be destroyed while the flight waits.
class PlayerRef {
 public:
  // The same object is kept twice: as the interface to call and as a component reference that
  // tells whether it still exists. A null player, or one that is not a component, makes Get return
  // null.
  explicit PlayerRef(board::IEntitySpineAnimationController* player)
      : _player(player), _view(dynamic_cast<engine::Component*>(player)) {}
  board::IEntitySpineAnimationController* Get() const { return _view ? _player : nullptr; }

 private:
  board::IEntitySpineAnimationController* _player;
  engine::Ref<engine::Component> _view;
};
}  // namespace

// Gives null when the entity has no model, its model has no tracker or the tracker has no display,
// so callers must test the result.
board::ITargetCounter* TargetGatheringDestructionPresentationHandler::GetTargetItemPresentationController(
    const board::Entity& entity) const {
  const board::EntityModel* model = entity.GetEntityModel();
  board::TargetTracker* tracker = model ? _targetManager->GetTargetTracker(*model) : nullptr;
  return tracker ? tracker->GetTargetPresentationController() : nullptr;
}

void TargetGatheringDestructionPresentationHandler::PlayTargetGatheringEffectOf(const board::Entity& entity) {
  if (board::ITargetCounter* target = GetTargetItemPresentationController(entity)) target->PlayGatheringEffect();
}

// Takes one of three routes: a stationary goal object is destroyed here and both callbacks follow
// itemHitDelay; an item with ShouldMove travels first and then starts gathering; the rest start
// gathering directly. The shared item is copied out of the record because the callbacks may run
// after the record is gone.
void TargetGatheringDestructionPresentationHandler::GatherOnDestruction(
    const board::ItemDestructionData& itemDestructionData,
    std::function<void(const std::shared_ptr<board::Item>&)> onItemDestroyed, board::Action onGatheringCompleted) {
  const std::shared_ptr<board::Item> item = itemDestructionData.Item;
  const board::ItemModel& model = *item->Model();
  if (model.isStationaryTargetObject) {
    if (!model.isHitBasedTargetObject) PlayTargetGatheringEffectOf(*item);
    _entityDestructionPresentationHandler->DestroyAndDispose(itemDestructionData);
    if (app::CoroutineHandler::IsDueAtOnce(_animationsConfig->itemHitDelay)) {
      // The captures are references to this call's locals and parameters, so the action must run
      // before this method returns. The delayed branch below owns its captures instead.
      _coroutineHandler->RunDueAction([&item, &onItemDestroyed, &onGatheringCompleted] {
        if (onItemDestroyed) onItemDestroyed(item);
        if (onGatheringCompleted) onGatheringCompleted();
      });
      return;
    }
    _coroutineHandler->ActionAfterDelay(
        _animationsConfig->itemHitDelay,
        [item, onItemDestroyed = std::move(onItemDestroyed), onGatheringCompleted = std::move(onGatheringCompleted)] {
          if (onItemDestroyed) onItemDestroyed(item);
          if (onGatheringCompleted) onGatheringCompleted();
        });
    return;
  }
  if (!itemDestructionData.ShouldMove) {
    StartGathering(item, std::move(onItemDestroyed), std::move(onGatheringCompleted));
    return;
  }
  // The callbacks are moved out when the travel ends, which is why the lambda is mutable and is
  // meant to run once.
  _explosiveItemBeadGatheringPresentationHandler->HandleItemMovement(
      itemDestructionData,
      [this, item, onItemDestroyed = std::move(onItemDestroyed),
       onGatheringCompleted = std::move(onGatheringCompleted)]() mutable {
        StartGathering(item, std::move(onItemDestroyed), std::move(onGatheringCompleted));
      },
      true);
}

void TargetGatheringDestructionPresentationHandler::StartGathering(
    const std::shared_ptr<board::Item>& item, std::function<void(const std::shared_ptr<board::Item>&)> onItemDestroyed,
    board::Action onGatheringCompleted) {
  if (board::IItemStrategy* strategy = item->Facade ? item->Facade->Strategy : nullptr) strategy->PlayMoveEffect();
  // The count goes up before the hit effect, so the display knows of the piece during the whole
  // wait. The matching decrease comes on arrival, and both are skipped when the entity has no
  // display.
  if (board::ITargetCounter* target = GetTargetItemPresentationController(*item))
    target->IncreasePendingGatherings();
  // Without a strategy to play the hit first, the flight starts at once.
  if (!item->Model()->needsHittingBeforeTargetGathering || !item->GetEntityStrategy()) {
    FlyToTargetPresenter(item, std::move(onItemDestroyed), std::move(onGatheringCompleted));
    return;
  }
  PlayHitEffect(*item, [this, item, onItemDestroyed = std::move(onItemDestroyed),
                        onGatheringCompleted = std::move(onGatheringCompleted)] {
    FlyToTargetPresenter(item, onItemDestroyed, onGatheringCompleted);
  });
}

// Starts the flight and, separately, the timer for onItemDestroyed. The item is disposed on
// arrival, not when that timer ends, because its view is still needed for the flight.
void TargetGatheringDestructionPresentationHandler::FlyToTargetPresenter(
    const std::shared_ptr<board::Item>& item, std::function<void(const std::shared_ptr<board::Item>&)> onItemDestroyed,
    board::Action onGatheringCompleted) {
  const board::EntityModel& model = *item->GetEntityModel();
  const float delay = RandomGatheringDelayOf(model);
  board::EntityFacade* facade = item->GetEntityFacade();
  const bool spine = model.hasSpineTargetGatheringAnimation;
  // The two kinds of flight need different things: a skeletal one needs the facade's animation
  // player, the other only a view transform.
  const bool hasView = spine ? facade && facade->entitySpineAnimationController
                             : EntityTransformController::ViewTransformOf(facade) != nullptr;
  if (hasView) {
    board::Action onReached = [item, onGatheringCompleted = std::move(onGatheringCompleted)] {
      item->Dispose();
      if (onGatheringCompleted) onGatheringCompleted();
    };
    if (spine)
      MoveToTargetPresenterSpine(item, std::move(onReached), delay);
    else
      MoveToTargetPresenterNonSpine(item, std::move(onReached), delay);
  } else {
    // Nothing to move: the piece has reached its goal as the flight starts.
    OnTargetGatheringMovementComplete(GetTargetItemPresentationController(*item));
    item->Dispose();
    if (onGatheringCompleted) onGatheringCompleted();
  }
  EntityDestructionPresentationHandler::CompleteAfter(*_coroutineHandler, _animationsConfig->itemHitDelay, item,
                                                      std::move(onItemDestroyed));
}

// A random value of 0.4 gives a delay of 0.4 * 0.25 = 0.1 seconds; models without the flag start
// at once.
float TargetGatheringDestructionPresentationHandler::RandomGatheringDelayOf(const board::EntityModel& model) {
  return model.hasRandomDelayOnTargetGatheringAnimation ? core::Random::Value() * MaxRandomGatheringDelay : 0.0f;
}

void TargetGatheringDestructionPresentationHandler::GatherOnDestruction(
    const std::shared_ptr<board::Tile>& tile, std::function<void(const std::shared_ptr<board::Tile>&)> onTileDestroyed,
    board::Action onGatheringCompleted) {
  if (tile->Model()->isStationaryTargetObject) {
    PlayTargetGatheringEffectOf(*tile);
    // Nothing flies, so the gathering is reported complete before the destruction is even started;
    // onTileDestroyed is left to the destruction handler.
    if (onGatheringCompleted) onGatheringCompleted();
    _entityDestructionPresentationHandler->Destroy(tile, std::move(onTileDestroyed));
    return;
  }
  if (board::ITargetCounter* target = GetTargetItemPresentationController(*tile))
    target->IncreasePendingGatherings();
  MoveToTargetPresenter(
      tile, [tile, onTileDestroyed = std::move(onTileDestroyed)] { if (onTileDestroyed) onTileDestroyed(tile); },
      std::move(onGatheringCompleted));
}

// The timer for onDetached does not include the random delay. With an itemHitDelay of 0.1 and a
// random delay of 0.2, onDetached is due before the entity begins to move. When there is no view,
// onReached runs inside this call, ahead of the timer.
void TargetGatheringDestructionPresentationHandler::MoveToTargetPresenter(const std::shared_ptr<board::Entity>& entity,
                                                                          board::Action onDetached,
                                                                          board::Action onReached) {
  const board::EntityModel& model = *entity->GetEntityModel();
  const float delay = RandomGatheringDelayOf(model);
  if (model.hasSpineTargetGatheringAnimation)
    MoveToTargetPresenterSpine(entity, std::move(onReached), delay);
  else
    MoveToTargetPresenterNonSpine(entity, std::move(onReached), delay);
  _coroutineHandler->ActionAfterDelay(_animationsConfig->itemHitDelay, std::move(onDetached));
}

void TargetGatheringDestructionPresentationHandler::MoveToTargetPresenterSpine(
    const std::shared_ptr<board::Entity>& entity, board::Action onReached, float delay) {
  board::EntityFacade* facade = entity->GetEntityFacade();
  board::IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  board::ITargetCounter* target = GetTargetItemPresentationController(*entity);
  if (!player) {
    OnTargetGatheringMovementComplete(target);
    if (onReached) onReached();
    return;
  }
  // The sorting is saved before the view is raised over the interface, so that arrival can put the
  // old layer and order back.
  const board::SortingLayerData sorting = player->GetSortingLayerData();
  player->ChangeSortingLayerAndOrder(_generalConfig->OverUISortingLayer.Name, 0);
  player->SetupTargetBone(*facade, *entity->GetEntityModel());
  const PlayerRef playerRef(player);
  _coroutineHandler->ActionAfterDelay(delay, [this, playerRef, sorting, target, onReached = std::move(onReached)] {
    board::Action arrive = [this, playerRef, sorting, target, onReached] {
      if (board::IEntitySpineAnimationController* alive = playerRef.Get())
        alive->ChangeSortingLayerAndOrder(sorting.Name, sorting.Order);
      OnTargetGatheringMovementComplete(target);
      if (onReached) onReached();
    };
    // The player is looked up again after the delay. If its view has gone, arrive runs directly,
    // so the pending count still drops and onReached still runs.
    if (board::IEntitySpineAnimationController* alive = playerRef.Get())
      alive->TryPlay(board::SpineAnimationNames::ToTarget, std::move(arrive));
    else
      arrive();
  });
}

// Moves the view transform to the display while shrinking it to nothing. An animation player is
// optional here and is used only to change the sorting during the flight.
void TargetGatheringDestructionPresentationHandler::MoveToTargetPresenterNonSpine(
    const std::shared_ptr<board::Entity>& entity, board::Action onReached, float delay) {
  board::EntityFacade* facade = entity->GetEntityFacade();
  engine::Transform* view = EntityTransformController::ViewTransformOf(facade);
  board::ITargetCounter* target = GetTargetItemPresentationController(*entity);
  if (!view) {
    OnTargetGatheringMovementComplete(target);
    if (onReached) onReached();
    return;
  }
  board::IEntitySpineAnimationController* player = facade->entitySpineAnimationController;
  board::SortingLayerData sorting;
  if (player) {
    sorting = player->GetSortingLayerData();
    player->ChangeSortingLayerAndOrder(_generalConfig->OverUISortingLayer.Name, 0);
  }
  // The original scale is kept so that the view gets it back once the shrink to zero has ended.
  const engine::Vector3 scale = view->LocalScale();
  const board::AnimationConfig& scaleAnimation = _animationsConfig->TargetItemScaleAnimation;
  engine::Ref<engine::Transform> viewRef(view);
  // The shrink waits for its own configured delay plus the random one, while the move below is
  // given the random one alone: with 0.3 and 0.1 the move gets 0.1 and the shrink 0.4.
  EntityTransformController::ScaleTransform(
      *view, engine::Vector3::Zero(), scaleAnimation,
      [viewRef, scale] {
        if (viewRef) viewRef->SetLocalScale(scale);
      },
      scaleAnimation.Delay + delay);
  // Without a display the view moves to where it already is, so onReached still comes through the
  // end of the move. The destination is read once, when the flight is set up.
  const engine::Vector3 destination = target ? target->TargetWorldPosition() : view->Position();
  const PlayerRef playerRef(player);
  EntityTransformController::MoveTransform(
      *view, destination, _animationsConfig->TargetItemMoveAnimation,
      [this, playerRef, sorting, target, onReached = std::move(onReached)] {
        if (board::IEntitySpineAnimationController* alive = playerRef.Get())
          alive->ChangeSortingLayerAndOrder(sorting.Name, sorting.Order);
        OnTargetGatheringMovementComplete(target);
        if (onReached) onReached();
      },
      delay, true);
}

void TargetGatheringDestructionPresentationHandler::PlayHitEffect(const board::Entity& entity,
                                                                  board::Action onComplete) {
  // onComplete is handed to the strategy when there is one and otherwise runs at once, so the
  // flight waiting behind it is not held up.
  if (board::IEntityStrategy* strategy = entity.GetEntityStrategy())
    strategy->PlayHitEffect(std::move(onComplete));
  else if (onComplete)
    onComplete();
}

// The count is lowered before the effect plays, so the display no longer counts this piece as
// pending by then. A null target means no count was raised and there is nothing to play.
void TargetGatheringDestructionPresentationHandler::OnTargetGatheringMovementComplete(
    board::ITargetCounter* target) {
  if (!target) return;
  target->DecreasePendingGatherings();
  target->PlayGatheringEffect();
}

}  // namespace tilvane::board_view
