/*
 * Lowers a tile's layer on hits and announces the change only after the new layer is stored,
 * because the subscribers that swap models read Layer() to choose the next one.
 */
#include "board/model/entities/Tile.h"

namespace tilvane::board {

Tile::Tile(Slot* parent, const TileModel& model)
    : Entity(model.layer, model.secondaryLayer), _parent(parent), _model(&model) {}

void Tile::Hit(HitType hitType, HitCause /*hitCause: acceptance was decided before*/) {
  if (_layer == 0 || _model->ignoreLayer) return;
  if (hitType == HitType::FullHit || hitType == HitType::MandatoryFullHit)
    _layer = 0;
  else
    _layer -= 1;
  MarkChanged();
  OnLayerChanged.Invoke(false);
}

void Tile::FullHit() {
  _layer = 0;
  MarkChanged();
  OnLayerChanged.Invoke(false);
}

}  // namespace tilvane::board
