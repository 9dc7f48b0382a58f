#include "app/states/ParticleMove.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::app {

void ParticleMove::Update() {
  if (movingObject == nullptr) return;
  engine::Transform& moved = movingObject->transform();
  moved.Translate(direction * (core::Time::DeltaTime() * static_cast<float>(speed)));
  if (moved.Position().y >= TopHeight) moved.SetPosition({static_cast<float>(minX), 0.0f, 0.0f});
  // Put back at the top, it wraps to the left on the next frame.
  if (moved.Position().x > static_cast<float>(maxX)) moved.SetPosition({0.0f, 20.0f, 0.0f});
}

}  // namespace tilvane::app
