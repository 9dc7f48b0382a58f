// The ray from a rainbow's glow to one struck piece. `AttackTarget` shows the ray and flies it to the piece's cell
// in the tuned attack animation; as it arrives the callback runs (the board acts on the piece then) and the idle
// glow shows there. `TargetExplosion` stops the idle glow, shows the burst and, after the tuned delay, runs its
// callback and goes.
#pragma once
#include <functional>

#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::anim {
class ParticleSystem;
}
namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

class RainbowTargetController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RainbowTargetController*, RainbowTargetData> {};

  // Set by the template; any may be missing.
  engine::GameObject* rayEffect = nullptr;
  engine::GameObject* targetIdleEffect = nullptr;
  anim::ParticleSystem* targetIdleParticleSystem = nullptr;
  engine::GameObject* targetExplosionEffect = nullptr;

  void Inject(di::Injector& in);

  void AttackTarget(std::function<void()> callback);
  void TargetExplosion(std::function<void()> callback);

  const RainbowTargetData& Data() const { return _data; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  RainbowTargetData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  tween::Tween _attack;
};

}  // namespace tilvane::board_view
