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

  bool DoesAcceptHit(HitType hitType, HitCause hitCause) const {
    return ModelAcceptsHit(GetEntityModel(), hitType, hitCause);
  }
  bool DoesAcceptHitType(HitType hitType) const { return ModelAcceptsHitType(GetEntityModel(), hitType); }
  // What an entity of the model answers (none accepts nothing): the answer depends on the model alone, so a
  // caller that holds the model asks without a call through the entity.
  static bool ModelAcceptsHit(const EntityModel* model, HitType hitType, HitCause hitCause) {
    if (!model) return false;
    // General mandatory hits answer only to the type test.
    if (hitType == HitType::MandatoryFullHit && hitCause == HitCause::GeneralHit)
      return ModelAcceptsHitType(model, HitType::MandatoryFullHit);
    if (hitCause == HitCause::GameplayMechanic && model->acceptsMechanicHit)
      return hitType == HitType::Direct || ModelAcceptsHitType(model, hitType);
    if (model->onlyAcceptsExplosiveHit) {
      const bool explosive = hitCause == HitCause::ExplosiveItem || hitCause == HitCause::Rainbow ||
                             hitCause == HitCause::Booster || hitCause == HitCause::GeneralHit;
      if (!explosive) return false;
    }
    return ModelAcceptsHitType(model, hitType);
  }
  static bool ModelAcceptsHitType(const EntityModel* model, HitType hitType) {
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
