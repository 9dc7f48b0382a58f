// The effect where a piece of creeping ivy is cut: it stands at its position and goes after a second.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board_view {

class IvyHitEffectController : public engine::Component {
 public:
  static constexpr float Lifetime = 1.0f;
  class Factory : public di::PlaceholderFactory<IvyHitEffectController*, engine::Vector3> {};

  void Inject(di::Injector& in);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Vector3 _position{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
