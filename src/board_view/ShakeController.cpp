#include "board_view/ShakeController.h"

#include "app/config/Match3PresentationParameters.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void ShakeController::Inject(di::Injector& in) {
  const app::Match3PresentationParameters* parameters = nullptr;
  in.Optional(parameters);
  if (!parameters) return;
  stiffness = parameters->boardShakeStiffness;
  damping = parameters->boardShakeDamping;
}

void ShakeController::Start() { _rest = transform().LocalPosition(); }

void ShakeController::ApplyImpact(engine::Vector2 impulse) {
  _velocity += impulse;
  _impulses.push_back(impulse);
}

void ShakeController::Update() {
  if (_offset == engine::Vector2{} && _velocity == engine::Vector2{}) return;
  const float dt = core::Time::DeltaTime();
  const engine::Vector2 acceleration = _offset * -stiffness - _velocity * damping;
  _velocity += acceleration * dt;
  _offset += _velocity * dt;
  // Settle exactly, so a resting board does no work.
  if (_offset.SqrMagnitude() < 1e-8f && _velocity.SqrMagnitude() < 1e-8f) _offset = _velocity = {};
  transform().SetLocalPosition({_rest.x + _offset.x, _rest.y + _offset.y, _rest.z});
}

}  // namespace tilvane::board_view
