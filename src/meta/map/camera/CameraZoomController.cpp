/*
 * Keeps two zoom values: the one shown now and the ideal one that gestures change. Update eases
 * the first towards the second, while SetZoom runs its own tween and holds that easing off through
 * _autoZoom. Both paths go through SetZoomAmount, which writes the camera size, scales the sea
 * mask, has the move controller clamp the position and tells listeners.
 */
#include "meta/map/camera/CameraZoomController.h"

#include <algorithm>
#include <cmath>

#include "app/config/UIConfig.h"
#include "meta/map/camera/CameraMoveController.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

namespace {
constexpr float SmoothingTolerance = 0.001f;
constexpr float SmallestOrthographicSize = 0.1f;
constexpr float SeaMaskScalePerZoom = 0.25f;
}  // namespace

void CameraZoomController::Inject(di::Injector& in) { in.Optional(taskData).Optional(uiConfig); }

void CameraZoomController::Awake() {
  _cam = engine::Camera::Main();
  _moveController = gameObject().GetComponent<CameraMoveController>();
}

void CameraZoomController::Start() { SetDefaults(); }

// std::clamp needs minZoomAmount to be no greater than maxZoomAmount; otherwise its behaviour is
// undefined.
float CameraZoomController::ClampZoom(float value) const { return std::clamp(value, minZoomAmount, maxZoomAmount); }

void CameraZoomController::SetDefaults() {
  if (!_cam) return;
  _defaultPos = _cam->transform().Position();
  _defaultOrthoSize = _cam->orthographicSize;
  _idealZoomAmount = ClampZoom(_cam->orthographicSize);
  // Shows a zoom offset from the ideal one, so Update then eases from there to the camera's
  // clamped starting size.
  SetZoomAmount(_idealZoomAmount + OpeningZoomOut);
}

void CameraZoomController::SetZoomAmount(float value) {
  _zoomAmount = ClampZoom(value);
  if (_cam) {
    // The floor keeps the size positive even if the zoom range reaches down to zero.
    _cam->orthographicSize = std::max(_zoomAmount, SmallestOrthographicSize);
    if (engine::GameObject* mask = seaMask.Get()) {
      const float s = _cam->orthographicSize * SeaMaskScalePerZoom;
      mask->transform().SetLocalScale({s, s, s});
    }
  }
  if (_moveController) _moveController->KeepCameraInMoveArea();
  if (ZoomChanged.HasHandlers()) ZoomChanged.Invoke(_zoomAmount);
}

void CameraZoomController::SetIdealZoomAmount(float value) { _idealZoomAmount = ClampZoom(value); }

float CameraZoomController::ZoomPercent() const {
  const float range = maxZoomAmount - minZoomAmount;
  // A range of 2 to 6 with a zoom of 3 gives 0.25; an empty range gives 0 instead of a division by
  // zero.
  return range > 0 ? (_zoomAmount - minZoomAmount) / range : 0.0f;
}

float CameraZoomController::Rate() const {
  const float range = maxZoomAmount - minZoomAmount;
  const float size = _cam ? _cam->orthographicSize : _zoomAmount;
  return range > 0 ? worldCanvasScalerCoefficient * (size - minZoomAmount) / range : 0.0f;
}

void CameraZoomController::OnPinch(const PinchGesture& gesture) {
  if (taskData && taskData->IsCameraLocked) return;
  // Spreading the fingers gives a positive distance and so a smaller view, which is a zoom in.
  // Only the ideal value changes here; Update does the visible part.
  _idealZoomAmount = ClampZoom(_idealZoomAmount - zoomSpeed * gesture.deltaCentimeters);
  if (gesture.phase == PinchPhase::Started || gesture.phase == PinchPhase::Updated) _pinching = true;
  if (gesture.phase == PinchPhase::Ended) _pinching = false;
}

void CameraZoomController::SetZoom(float to, std::function<void()> callback, float customTime) {
  _autoZoom = true;
  const float target = ClampZoom(to);
  _idealZoomAmount = target;
  const float speed = uiConfig ? uiConfig->zoomSpeed : 0.0f;
  float duration = customTime;
  // From 6 to 3 at speed 1.5 takes 2 seconds.
  if (duration <= 0) duration = speed > 0 ? std::abs(_zoomAmount - target) / speed : 0.0f;
  engine::Ref<CameraZoomController> self(this);
  tween::Virtual<float>(_zoomAmount, target, duration,
                        [self](float v) { if (self) self->SetZoomAmount(v); })
      .SetTarget(this)
      .OnComplete([self, target, done = std::move(callback)] {
        if (self) {
          self->_autoZoom = false;
          // A pinch during the tween may have moved the ideal value; restoring it keeps Update
          // from easing away from the target.
          self->_idealZoomAmount = target;
          self->SetZoomAmount(target);
        }
        if (done) done();
      });
}

void CameraZoomController::ReadTouchPinch() {
  const int touches = engine::Input::TouchCount();
  if (touches >= 2) {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    const float distance = engine::Vector2::Distance(a.position, b.position);
    if (!_touchPinchRunning) {
      _touchPinchRunning = true;
      // The first frame only stores the distance, since there is no earlier one to measure a
      // change against.
      _lastTouchDistance = distance;
      OnPinch({PinchPhase::Started, 0.0f});
      return;
    }
    OnPinch({PinchPhase::Updated, (distance - _lastTouchDistance) / PixelsPerCentimeter});
    _lastTouchDistance = distance;
  } else if (_touchPinchRunning) {
    _touchPinchRunning = false;
    OnPinch({PinchPhase::Ended, 0.0f});
  }
}

void CameraZoomController::Update() {
  if (readTouchPinch) ReadTouchPinch();
  if (std::abs(_zoomAmount - _idealZoomAmount) > SmoothingTolerance && !_autoZoom) {
    // The cap at 1 makes a long frame land on the ideal value instead of passing it.
    const float step = std::clamp(core::Time::DeltaTime() * smoothSpeed, 0.0f, 1.0f);
    SetZoomAmount(_zoomAmount + (_idealZoomAmount - _zoomAmount) * step);
    if (OnChangeCameraZoomRate.HasHandlers()) OnChangeCameraZoomRate.Invoke(Rate());
  }
}

}  // namespace tilvane::meta
