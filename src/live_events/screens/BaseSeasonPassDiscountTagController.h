// The discount tag of a pass's purchase screens: while the pass's discount window is open it shows the tag,
// its particles and the window's countdown, and swings the tag back and forth about its own rotation
// (rotationAngle degrees over rotationDuration seconds, linear, endlessly); otherwise the three are hidden.
// It checks when it starts and on every discount change while enabled. Main thread only.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::live_events {

class BaseSeasonPassFacade;

class BaseSeasonPassDiscountTagController : public engine::Component {
 public:
  BaseSeasonPassFacade* facade = nullptr;
  engine::GameObject* tagObject = nullptr;
  engine::GameObject* particleObject = nullptr;
  engine::GameObject* purchaseParticlesObject = nullptr;
  ui::TimerController* timer = nullptr;
  float rotationDuration = 2.0f;
  float rotationAngle = 10.0f;

  void CheckState();
  bool IsSwinging() const { return _swinging; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Swing();
  void StopSwing();

  storage::SeasonPassBaseData* _data = nullptr;
  float _startRotation = 0.0f;
  float _targetRotation = 0.0f;
  bool _started = false;
  bool _swinging = false;
  std::uint64_t _discountSubscription = 0;
  rx::Subscription _timerSubscription;
};

}  // namespace tilvane::live_events
