// The rocket cannon on the level's heads-up display: a charge bar that each arriving explosive fills by its
// share (capped at 1). An arrival while the bar already stands at ReadyCharge or more signals "ready"
// instead; OnExplode empties the bar once the cannon has fired.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace tilvane::live_events {
class RocketCannonManager;
}

namespace tilvane::board_view {

class RocketCannonCoreHUDController : public engine::Component, public board::IRocketCannonHud {
 public:
  static constexpr float ReadyCharge = 0.98f;

  void Setup(const live_events::RocketCannonManager* manager) override { _manager = manager; }

  // An explosive's sparkle has reached the cannon.
  void OnExplosiveItemHit(int explosionType) override;
  void OnExplode() override { _charge = 0.0f; }

  float Charge() const { return _charge; }
  void SetCharge(float charge) { _charge = charge; }

  core::Event<> ONRocketCannonReady;
  core::Event<>& OnRocketCannonReady() override { return ONRocketCannonReady; }

 private:
  const live_events::RocketCannonManager* _manager = nullptr;
  float _charge = 0.0f;
};

}  // namespace tilvane::board_view
