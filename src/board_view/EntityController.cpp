/*
 * Turns layer changes of an entity into animations on track 0 of its skeletal player. Setup
 * subscribes to the entity, and each change goes through ChangeLayer to the kind's strategy, to an
 * idle, or to a transition. When a transition ends, OnTransitionAnimationComplete picks what
 * follows: the next waiting layer, then a requested animation, then the idle. The flag and the two
 * queues matter for kinds whose model has a transition queue; other kinds play a transition at
 * once.
 */
#include "board_view/EntityController.h"

#include "board_view/EntitySpineAnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace tilvane::board_view {

std::string EntityController::GetIdleAnimationName(std::int32_t layer) {
  // Layer 0 also maps to "idle_1", which a manually destroyed kind can still show.
  return "idle_" + std::to_string(layer < 2 ? 1 : layer);
}

std::string EntityController::GetTransitionAnimationName(std::int32_t layer) {
  // Named after the layer arrived at: losing layer 3 gives layer 2 and "transition_3_to_2".
  return "transition_" + std::to_string(layer + 1) + "_to_" + std::to_string(layer);
}

EntitySpineAnimationController* EntityController::Player() {
  if (!entitySpineAnimationController)
    entitySpineAnimationController = gameObject().GetComponentInChildren<EntitySpineAnimationController>(true);
  return entitySpineAnimationController;
}

bool EntityController::HasTransitionQueue() const {
  const board::EntityModel* model = _entity ? _entity->GetEntityModel() : nullptr;
  return model && model->hasLayerTransitionQueue;
}

void EntityController::Setup(board::Entity& entity) {
  _entity = &entity;
  _layerChanged = entity.OnLayerChanged.Subscribe([this](bool isInitial) { ChangeLayer(isInitial); });
  const board::EntityModel* model = entity.GetEntityModel();
  if (model && !model->skeletonDataAsset.empty())
    if (EntitySpineAnimationController* player = Player()) player->Setup(*model);
  // Comes last because the handler subscribed above plays the idle on the player, which has to be
  // set up by then.
  entity.InvokeOnLayerChanged(true);
}

void EntityController::ChangeLayer(bool isInitial) {
  if (!_entity) return;
  const std::int32_t layer = _entity->Layer();
  // Nothing is played for an entity with no layers left, not even through the strategy.
  if (layer <= 0) return;
  const board::EntityModel* model = _entity->GetEntityModel();
  if (model && model->hasCustomLayerHandling) {
    if (board::IEntityStrategy* strategy = _entity->GetEntityStrategy()) strategy->ChangeLayer(layer, isInitial);
    return;
  }
  if (isInitial) {
    if (EntitySpineAnimationController* player = Player()) player->TryPlay(GetIdleAnimationName(layer), {}, true, 0);
    return;
  }
  HandleTransitionAnimation(layer);
}

void EntityController::HandleTransitionAnimation(std::int32_t layer) {
  if (HasTransitionQueue()) {
    // If the change to layer 2 is still playing when layer 1 arrives, 1 waits here and
    // "transition_2_to_1" starts once the first has ended.
    if (!_transitionAnimationsQueue.empty() || _isPlayingTransitionAnimation) {
      _transitionAnimationsQueue.push_back(layer);
      return;
    }
    _isPlayingTransitionAnimation = true;
  }
  PlayTransitionAnimation(layer);
}

void EntityController::PlayTransitionAnimation(std::int32_t layer) {
  // The player may outlive this controller for a moment when the view goes: the callback checks.
  PlayOnce(GetTransitionAnimationName(layer), [self = engine::Ref<EntityController>(this)] {
    if (self) self->OnTransitionAnimationComplete();
  });
}

void EntityController::PlayOnce(const std::string& name, board::Action onComplete) {
  EntitySpineAnimationController* player = Player();
  // With no player the callback runs at once, so whoever waits for the animation is not left
  // hanging.
  if (player)
    player->TryPlay(name, std::move(onComplete), false, 0);
  else if (onComplete)
    onComplete();
}

void EntityController::OnTransitionAnimationComplete() {
  if (!_entity) return;
  // Read now rather than when the transition began, since the entity may have lost more layers
  // while it played.
  const std::int32_t layer = _entity->Layer();
  EntitySpineAnimationController* player = Player();
  if (!HasTransitionQueue()) {
    const board::EntityModel* model = _entity->GetEntityModel();
    // An entity at layer 0 gets no new idle unless its kind is destroyed manually.
    if (layer == 0 && !(model && model->hasManualDestruction)) return;
    if (player) player->TryPlay(GetIdleAnimationName(layer), {}, true, 0);
    return;
  }
  // Cleared first; PlayTransitionAnimation below does not go through HandleTransitionAnimation, so
  // the flag stays down while a queued transition plays.
  _isPlayingTransitionAnimation = false;
  if (!_transitionAnimationsQueue.empty()) {
    const std::int32_t next = _transitionAnimationsQueue.front();
    _transitionAnimationsQueue.pop_front();
    PlayTransitionAnimation(next);
    return;
  }
  if (!_requestedAnimationsQueue.empty()) {
    auto [name, callback] = std::move(_requestedAnimationsQueue.front());
    _requestedAnimationsQueue.pop_front();
    // The request's callback may destroy this view, so self is checked after it has run; if the
    // view remains, the chain goes on with the next waiting entry.
    PlayOnce(name, [self = engine::Ref<EntityController>(this), callback = std::move(callback)] {
      if (callback) callback();
      if (self) self->OnTransitionAnimationComplete();
    });
    return;
  }
  if (layer > 0 && player) {
    const std::string idle = GetIdleAnimationName(layer);
    if (player->HasAnimation(idle)) player->AddToPlayList(idle, {}, true, 0);
  }
}

void EntityController::AddAnimationToLayerAnimationsQueue(const std::string& animName, board::Action onComplete) {
  // Kinds without a transition queue never fill the queue or raise the flag, so their requests
  // play at once.
  if (_transitionAnimationsQueue.empty() && !_isPlayingTransitionAnimation) {
    PlayOnce(animName, std::move(onComplete));
    return;
  }
  _requestedAnimationsQueue.emplace_back(animName, std::move(onComplete));
}

// Waiting requests are dropped without running their callbacks, and an animation already playing
// is not stopped.
void EntityController::ClearTransitionQueue() {
  _transitionAnimationsQueue.clear();
  _requestedAnimationsQueue.clear();
  _isPlayingTransitionAnimation = false;
}

void EntityController::OnDestroy() {
  // The subscription's handler holds a raw pointer to this controller, so it must end here. With
  // _entity null, a late animation callback returns early.
  _layerChanged.Reset();
  _entity = nullptr;
}

}  // namespace tilvane::board_view
