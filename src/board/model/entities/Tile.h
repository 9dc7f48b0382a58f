// A floor layer of a slot: carpet, oil, ivy, ceramic, water, steam. Removed from its slot at layer 0.
#pragma once
#include <memory>

#include "board/model/data/TileModel.h"
#include "board/model/entities/Entity.h"
#include "board/model/entities/TileFacade.h"

namespace tilvane::board {

class Slot;

class Tile : public Entity, public std::enable_shared_from_this<Tile> {
 public:
  // Layers start at the model's.
  Tile(Slot* parent, const TileModel& model);

  const TileModel* Model() const { return _model; }
  // Swaps the model (ceramic and water change their look per layer); raises nothing.
  void SetModel(const TileModel& model) {
    _model = &model;
    MarkChanged();
  }
  Slot* Parent() const { return _parent; }
  TileFacade* Facade = nullptr;

  bool IsDestroyed() const { return _layer < 1; }
  // A full hit empties the tile, any other hit takes one layer; nothing at layer 0 or with ignoreLayer.
  void Hit(HitType hitType, HitCause hitCause);
  // Empties the tile whatever its model says.
  void FullHit();

  const EntityModel* GetEntityModel() const override { return _model; }
  EntityFacade* GetEntityFacade() const override { return Facade; }
  IEntityStrategy* GetEntityStrategy() const override { return Facade ? Facade->Strategy : nullptr; }
  using Entity::GetEntityStrategy;

 private:
  Slot* _parent;
  const TileModel* _model;
};

}  // namespace tilvane::board
