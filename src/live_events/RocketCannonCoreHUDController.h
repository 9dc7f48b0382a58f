// The rocket cannon on the level's heads-up display: a charge bar that each arriving explosive fills by its
// share (capped at 1). An arrival while the bar already stands at ReadyCharge or more signals "ready"
// instead; OnExplode empties the bar once the cannon has fired.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace tilvane::live_events {

class RocketCannonManager;

class RocketCannonCoreHUDController : public engine::Component {
 public:
  static constexpr float ReadyCharge = 0.98f;

  void Setup(const RocketCannonManager* manager) { _manager = manager; }

  // An explosive's sparkle has reached the cannon.
  void OnExplosiveItemHit(int explosionType);
  void OnExplode() { _charge = 0.0f; }

  float Charge() const { return _charge; }
  void SetCharge(float charge) { _charge = charge; }

  core::Event<> ONRocketCannonReady;

 private:
  const RocketCannonManager* _manager = nullptr;
  float _charge = 0.0f;
};

}  // namespace tilvane::live_events
