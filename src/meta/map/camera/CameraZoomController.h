// The map camera's zoom: the camera's orthographic half height, always within [minZoomAmount,
// maxZoomAmount]. A pinch moves the ideal zoom, which the per-frame smoothing follows; a scripted zoom
// tweens the zoom itself and suspends the smoothing while it runs (it is never cancelled, and it ignores the
// lock: CameraMotionController applies the lock before calling it). Every change keeps the camera inside
// its movement box. The map scene opens 2 units further out than its camera and smooths in.
#pragma once
#include <functional>

#include "app/services/SharedEvent.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
struct UIConfig;
}
namespace tilvane::engine {
class Camera;
class GameObject;
}  // namespace tilvane::engine

namespace tilvane::meta {

class CameraMoveController;
class TaskData;

enum class PinchPhase { None = 0, Started = 1, Updated = 2, Ended = 3 };

struct PinchGesture {
  PinchPhase phase = PinchPhase::None;
  float deltaCentimeters = 0.0f;  // change of the fingers' distance; spreading is positive
};

class CameraZoomController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr float OpeningZoomOut = 2.0f;
  // Screen pixels per centimetre for pinches read from the touch input (a phone's usual density).
  static constexpr float PixelsPerCentimeter = 160.0f / 2.54f;

  void Inject(di::Injector& in) override;

  TaskData* taskData = nullptr;
  app::UIConfig* uiConfig = nullptr;
  float minZoomAmount = 0.0f;
  float maxZoomAmount = 10.0f;
  float zoomSpeed = 6.0f;  // zoom units per centimetre of pinch
  float smoothSpeed = 4.0f;
  float worldCanvasScalerCoefficient = 2.0f;
  engine::Ref<engine::GameObject> seaMask;
  // Reads two-finger pinches from the touch input each frame; tests feed OnPinch themselves.
  bool readTouchPinch = true;

  app::SharedEvent<float> ZoomChanged;
  app::SharedEvent<float> OnChangeCameraZoomRate;

  void SetZoom(float to, std::function<void()> callback, float customTime = 0.0f);
  void OnPinch(const PinchGesture& gesture);
  void SetDefaults();

  float ZoomAmount() const { return _zoomAmount; }
  void SetZoomAmount(float value);
  float IdealZoomAmount() const { return _idealZoomAmount; }
  void SetIdealZoomAmount(float value);
  float ZoomPercent() const;
  float Rate() const;
  bool Pinching() const { return _pinching; }
  bool IsAutoZooming() const { return _autoZoom; }
  engine::Vector3 DefaultPos() const { return _defaultPos; }
  float DefaultOrthoSize() const { return _defaultOrthoSize; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float ClampZoom(float value) const;
  void ReadTouchPinch();

  engine::Camera* _cam = nullptr;
  CameraMoveController* _moveController = nullptr;
  float _zoomAmount = 0.0f;
  float _idealZoomAmount = 0.0f;
  bool _autoZoom = false;
  bool _pinching = false;
  engine::Vector3 _defaultPos;
  float _defaultOrthoSize = 10.0f;
  float _lastTouchDistance = 0.0f;
  bool _touchPinchRunning = false;
};

}  // namespace tilvane::meta
