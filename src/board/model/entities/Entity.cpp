/*
 * Stores each new layer value and marks the change before raising an event, so a listener that
 * reads the entity finds the new value.
 */
#include "board/model/entities/Entity.h"

namespace tilvane::board {

void Entity::SetLayer(std::int32_t layer) {
  _layer = layer;
  MarkChanged();
  OnLayerChanged.Invoke(false);
}

void Entity::SetSecondaryLayer(std::int32_t secondaryLayer) {
  _secondaryLayer = secondaryLayer;
  MarkChanged();
  OnSecondaryLayerChanged.Invoke();
}

void Entity::ImplicitChangeLayer(std::int32_t layer) {
  if (layer < 0) return;
  _layer = layer;
  MarkChanged();
}

}  // namespace tilvane::board
