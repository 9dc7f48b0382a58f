/*
 * Copies the main camera's view size and visible rectangle into class-wide values, in Awake and
 * again at each Update, for other camera code to clamp against.
 */
#include "meta/map/camera/CameraBoundary.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

engine::Vector2 CameraBoundary::HalfSizeGet() {
  const engine::Camera* cam = engine::Camera::Main();
  if (!cam) return {};
  return {cam->orthographicSize * cam->Aspect(), cam->orthographicSize};
}

void CameraBoundary::Reset() {
  HalfSize = {};
  Min = {};
  Max = {};
  InitialSizeFactor = 1.0f;
}

void CameraBoundary::Awake() {
  _cam = engine::Camera::Main();
  // A size of zero or less leaves _initialSize at 1, which keeps the division in Publish defined;
  // a start of 3 and a size of 6 give a factor of 2.
  if (_cam && _cam->orthographicSize > 0) _initialSize = _cam->orthographicSize;
  Publish();
}

void CameraBoundary::Publish() {
  if (!_cam) return;
  const float size = _cam->orthographicSize;
  HalfSize = {size * _cam->Aspect(), size};
  const engine::Vector3 at = _cam->transform().Position();
  Min = {at.x - HalfSize.x, at.y - HalfSize.y};
  Max = {at.x + HalfSize.x, at.y + HalfSize.y};
  InitialSizeFactor = size / _initialSize;
}

}  // namespace tilvane::meta
