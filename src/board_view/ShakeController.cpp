#include "board_view/ShakeController.h"

#include <algorithm>
#include <cmath>

#include "app/config/Match3PresentationParameters.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {

// The share of an axis's energy released this frame, with the energy's sign (a zero energy counts as positive).
float Release(float& energy, float rate, float dt) {
  const float amount = std::min(std::abs(energy), rate * dt);
  const float released = energy < 0.0f ? -amount : amount;
  energy -= released;
  return released;
}

// A rate that releases `energy` over `duration`; an instant impact still takes a short moment.
float RateOf(float energy, float duration) { return std::abs(energy) / (duration > 0.0f ? duration : 0.05f); }

}  // namespace

void ShakeController::Inject(di::Injector& in) {
  const app::Match3PresentationParameters* parameters = nullptr;
  in.Optional(parameters);
  if (!parameters) return;
  springStrength = parameters->boardShakeStiffness;
  damperIntensity = parameters->boardShakeDamping;
}

void ShakeController::ApplyImpact(engine::Vector2 energy) {
  if (_isLocked) return;
  _energy += energy;
  _impactRate = {RateOf(energy.x, impactDuration), RateOf(energy.y, impactDuration)};
  _impulses.push_back(energy);
}

void ShakeController::SetLock(bool locked) {
  _isLocked = locked;
  if (locked) return;
  const engine::Vector3 at = transform().LocalPosition();
  _position = {at.x, at.y};
  _velocity = _energy = {};
}

void ShakeController::Update() {
  if (_isLocked) return;
  const bool resting = _position == engine::Vector2{} && _velocity == engine::Vector2{} && _energy == engine::Vector2{};
  if (!resting) {
    const float dt = std::min(core::Time::DeltaTime(), MaxFrameSeconds);
    const engine::Vector2 released{Release(_energy.x, _impactRate.x, dt), Release(_energy.y, _impactRate.y, dt)};
    _velocity += released * impactIntensity - _position * (springStrength * dt);
    _velocity = _velocity * (1.0f - std::min(dt * damperIntensity, 0.99f));
    _position += _velocity * dt;
    // Settle exactly once the shake has died down, so a resting board does no work.
    if (_energy == engine::Vector2{} && _position.SqrMagnitude() < 1e-10f && _velocity.SqrMagnitude() < 1e-10f) {
      _position = _velocity = {};
    }
    transform().SetLocalPosition({_position.x, _position.y, 0.0f});
  }
  if (applyImpact) {
    applyImpact = false;
    ApplyImpact(impactEnergy);
  }
}

}  // namespace tilvane::board_view
