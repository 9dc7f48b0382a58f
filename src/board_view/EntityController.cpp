#include "board_view/EntityController.h"

#include "board_view/EntitySpineAnimationController.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

std::string EntityController::GetIdleAnimationName(std::int32_t layer) {
  return "idle_" + std::to_string(layer < 2 ? 1 : layer);
}

std::string EntityController::GetTransitionAnimationName(std::int32_t from, std::int32_t to) {
  return "transition_" + std::to_string(from) + "_to_" + std::to_string(to);
}

EntitySpineAnimationController* EntityController::Player() {
  if (!entitySpineAnimationController)
    entitySpineAnimationController = gameObject().GetComponentInChildren<EntitySpineAnimationController>(true);
  return entitySpineAnimationController;
}

void EntityController::Setup(board::Entity& entity) {
  _entity = &entity;
  _shownLayer = entity.Layer();
  _layerChanged = entity.OnLayerChanged.Subscribe([this](bool isInitial) { ChangeLayer(isInitial); });
  const board::EntityModel* model = entity.GetEntityModel();
  if (model && !model->skeletonDataAsset.empty())
    if (EntitySpineAnimationController* player = Player()) player->Setup(model->skeletonDataAsset, model->skin);
  entity.InvokeOnLayerChanged(true);
}

void EntityController::ChangeLayer(bool isInitial) {
  if (!_entity) return;
  const std::int32_t layer = _entity->Layer();
  const std::int32_t previous = _shownLayer;
  _shownLayer = layer;
  if (layer <= 0) return;
  const board::EntityModel* model = _entity->GetEntityModel();
  if (model && model->hasCustomLayerHandling) {
    if (board::IEntityStrategy* strategy = _entity->GetEntityStrategy()) strategy->ChangeLayer(layer, isInitial);
    return;
  }
  EntitySpineAnimationController* player = Player();
  if (!player) return;
  const std::string idle = GetIdleAnimationName(layer);
  if (isInitial || previous <= layer) {
    player->TryPlay(idle, {}, true, 0);
    return;
  }
  // Each layer lost plays its transition; a kind with a transition queue lets them follow one another.
  const std::string transition = GetTransitionAnimationName(layer + 1, layer);
  if (!player->HasAnimation(transition)) {
    player->TryPlay(idle, {}, true, 0);
    return;
  }
  if (model && model->hasLayerTransitionQueue)
    player->AddToPlayList(transition, {}, false, 0);
  else
    player->Play(transition, {}, false, 0);
  if (player->HasAnimation(idle)) player->AddToPlayList(idle, {}, true, 0);
}

void EntityController::OnDestroy() {
  _layerChanged.Reset();
  _entity = nullptr;
}

}  // namespace tilvane::board_view
