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

bool Entity::DoesAcceptHit(HitType hitType, HitCause hitCause) const {
  const EntityModel* model = GetEntityModel();
  if (!model) return false;
  // General mandatory hits answer only to the type test.
  if (hitType == HitType::MandatoryFullHit && hitCause == HitCause::GeneralHit)
    return DoesAcceptHitType(HitType::MandatoryFullHit);
  if (hitCause == HitCause::GameplayMechanic && model->acceptsMechanicHit) {
    if (hitType == HitType::Direct) return true;
    return DoesAcceptHitType(hitType);
  }
  if (model->onlyAcceptsExplosiveHit) {
    const bool explosive = hitCause == HitCause::ExplosiveItem || hitCause == HitCause::Rainbow ||
                           hitCause == HitCause::Booster || hitCause == HitCause::GeneralHit;
    if (!explosive) return false;
  }
  return DoesAcceptHitType(hitType);
}

bool Entity::DoesAcceptHitType(HitType hitType) const {
  const EntityModel* model = GetEntityModel();
  if (!model) return false;
  switch (hitType) {
    case HitType::Direct:
    case HitType::MandatoryFullHit: return model->acceptsDirectHit;
    case HitType::Side: return model->acceptsSideHit;
    case HitType::SideTouch: return model->acceptsSideTouchHit;
    case HitType::FullHit: return model->acceptsFullHit;
  }
  return false;
}

}  // namespace tilvane::board
