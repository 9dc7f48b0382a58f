// The base of tiles and items: a layer count (how many more hits it takes), a secondary counter, the
// layer-change events and hit acceptance by the kind's model.
#pragma once
#include <cstdint>
#include <typeinfo>

#include "board/model/data/BoardRevision.h"
#include "board/model/data/EntityModel.h"
#include "board/model/data/Event.h"
#include "board/model/data/HitType.h"
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class EntityFacade;

class Entity {
 public:
  Entity(std::int32_t layer, std::int32_t secondaryLayer) : _layer(layer), _secondaryLayer(secondaryLayer) {}
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  std::int32_t Layer() const { return _layer; }
  // Stores the value and raises OnLayerChanged(false), also when the value did not change.
  void SetLayer(std::int32_t layer);
  std::int32_t SecondaryLayer() const { return _secondaryLayer; }
  void SetSecondaryLayer(std::int32_t secondaryLayer);

  Event<bool> OnLayerChanged;
  Event<> OnSecondaryLayerChanged;

  void InvokeOnLayerChanged(bool isInitial) { OnLayerChanged.Invoke(isInitial); }
  void InvokeOnSecondaryLayerChanged() { OnSecondaryLayerChanged.Invoke(); }
  // Stores the layer without telling anyone, for mechanics that present the change themselves.
  // A negative layer is ignored.
  void ImplicitChangeLayer(std::int32_t layer);

  virtual const EntityModel* GetEntityModel() const = 0;
  virtual EntityFacade* GetEntityFacade() const = 0;
  virtual IEntityStrategy* GetEntityStrategy() const = 0;
  // The strategy as T; none without a strategy; std::bad_cast for a strategy of another class.
  template <class T>
  T* GetEntityStrategy() const {
    IEntityStrategy* strategy = GetEntityStrategy();
    if (!strategy) return nullptr;
    T* typed = dynamic_cast<T*>(strategy);
    if (!typed) throw std::bad_cast();
    return typed;
  }

  bool DoesAcceptHit(HitType hitType, HitCause hitCause) const;
  bool DoesAcceptHitType(HitType hitType) const;

  // The board whose revision this entity's changes move on; kept once given (none is ignored).
  void TrackRevision(BoardRevision* revision) {
    if (revision) _revision = revision;
  }
  BoardRevision* Revision() const { return _revision; }

 protected:
  void MarkChanged() const { BoardRevision::Bump(_revision); }


  std::int32_t _layer;
  std::int32_t _secondaryLayer;
  BoardRevision* _revision = nullptr;
};

}  // namespace tilvane::board
