// The marker a flying rocket leaves on the cell it aims at. The views are pooled: the board pre-makes enough
// for a region's worth of targets, a released marker goes back to its pool and the next target reuses it.
// Taken for a cell, it stands on that cell's slot and plays its particle once; when the particle has
// finished the marker releases itself, so a marker is never left showing on the board.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "board/model/data/Int2.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IFactory.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace tilvane::anim {
class ParticleSystem;
}
namespace tilvane::board {
class SlotContainer;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class RocketTargetParticleController;

class IRocketTargetParticlePool {
 public:
  virtual ~IRocketTargetParticlePool() = default;
  virtual void Despawn(RocketTargetParticleController& particle) = 0;
};

class RocketTargetParticleController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RocketTargetParticleController*, board::Int2> {};

  // Set by the template.
  anim::ParticleSystem* particle = nullptr;

  void Inject(di::Injector& in);

  // Stands on the cell's slot (a cell without one leaves the marker where it is) and plays the particle.
  void OnSpawned(board::Int2 cell, IRocketTargetParticlePool* pool);
  // Back to the pool it came from; a marker made outside a pool is destroyed.
  void Release() {
    IRocketTargetParticlePool* pool = _pool;
    _pool = nullptr;
    if (pool != nullptr) {
      pool->Despawn(*this);
    } else {
      engine::Destroy(gameObject());
    }
  }
  board::Int2 Cell() const { return _cell; }

 private:
  void OnParticleFinished();

  board::SlotContainer* _slotContainer = nullptr;
  board::Int2 _cell{};
  IRocketTargetParticlePool* _pool = nullptr;
};

// Makes the markers from the template at `path` under `parent`, `initialSize` of them at once; each is filled
// from `container` (when given) as it is made.
class RocketTargetParticlePool final : public di::IFactory<RocketTargetParticleController*, board::Int2>,
                                       public IRocketTargetParticlePool {
 public:
  RocketTargetParticlePool(std::string path, engine::Transform* parent, std::size_t initialSize,
                           di::DiContainer* container = nullptr)
      : _path(std::move(path)), _parent(parent), _container(container) {
    _idle.reserve(initialSize);
    for (std::size_t i = 0; i < initialSize; ++i) Despawn(Make());
  }

  RocketTargetParticleController* Create(board::Int2 cell) override {
    RocketTargetParticleController* particle = nullptr;
    while (!_idle.empty() && particle == nullptr) {
      particle = _idle.back().Get();
      _idle.pop_back();
    }
    if (particle == nullptr) particle = &Make();
    particle->gameObject().SetActive(true);
    particle->OnSpawned(cell, this);
    return particle;
  }

  void Despawn(RocketTargetParticleController& particle) override {
    particle.gameObject().SetActive(false);
    _idle.emplace_back(particle);
  }

  std::size_t IdleCount() const { return _idle.size(); }

 private:
  RocketTargetParticleController& Make() {
    auto& particle = engine::Resources::Instantiate<RocketTargetParticleController>(_path, _parent);
    if (_container != nullptr) _container->Inject(particle);
    return particle;
  }

  std::string _path;
  engine::Transform* _parent;
  di::DiContainer* _container;
  std::vector<engine::Ref<RocketTargetParticleController>> _idle;
};

}  // namespace tilvane::board_view
