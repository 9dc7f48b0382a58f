// The blast of a bomb: placed on its cell, it lights the double blast for a pair of bombs and the single one
// otherwise, and goes after `duration` seconds.
#pragma once
#include "board/presentation/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

class BombEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<BombEffectController*, board::BombEffectData> {};

  // Set by the template.
  float duration = 2.0f;
  engine::GameObject* singleExplosionParticles = nullptr;
  engine::GameObject* doubleExplosionParticles = nullptr;

  void Inject(di::Injector& in);

  const board::BombEffectData& Data() const { return _data; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  board::BombEffectData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
