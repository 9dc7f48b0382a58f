// The marker a flying rocket leaves on the cell it aims at. The views are pooled: the board pre-makes enough
// for a region's worth of targets, a released marker goes back to its pool and the next target reuses it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "board/model/data/Int2.h"
#include "platform/di/IFactory.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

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

  void OnSpawned(board::Int2 cell, IRocketTargetParticlePool* pool) {
    _cell = cell;
    _pool = pool;
  }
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
  board::Int2 _cell{};
  IRocketTargetParticlePool* _pool = nullptr;
};

// Makes the markers from the template at `path` under `parent`, `initialSize` of them at once.
class RocketTargetParticlePool final : public di::IFactory<RocketTargetParticleController*, board::Int2>,
                                       public IRocketTargetParticlePool {
 public:
  RocketTargetParticlePool(std::string path, engine::Transform* parent, std::size_t initialSize)
      : _path(std::move(path)), _parent(parent) {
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
    return engine::Resources::Instantiate<RocketTargetParticleController>(_path, _parent);
  }

  std::string _path;
  engine::Transform* _parent;
  std::vector<engine::Ref<RocketTargetParticleController>> _idle;
};

}  // namespace tilvane::board_view
