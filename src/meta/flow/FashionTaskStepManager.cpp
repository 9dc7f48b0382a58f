/*
 * Plays the fashion side game's task steps on top of the shared step player, supplying its own
 * task manager and camera zoom. A zoom goes through SetZoom, which replaces the running tween with
 * one timed by distance. When a task finishes, the camera starts moving and zooming back at once,
 * and a delayed action then sets the final size outright. The tween and that pending action are
 * the state shared between calls, and the destructor ends both.
 */
#include "meta/flow/FashionTaskStepManager.h"

#include <cmath>

#include "meta/map/camera/CameraConstants.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/tasks/FashionTaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

FashionTaskStepManager::~FashionTaskStepManager() {
  _zoom.Kill();
  // The pending reset captures this, so it must not outlive the object.
  if (coroutineHandler && _cameraReset) coroutineHandler->DisposeCoroutine(_cameraReset);
}

void FashionTaskStepManager::Inject(di::Injector& in) {
  TaskStepManager::Inject(in);
  in(fashionTaskManager);
}

TaskManager* FashionTaskStepManager::GetTaskContextManager() { return fashionTaskManager; }

void FashionTaskStepManager::StartTaskStepContext() {
  if (resetAllAnimations) resetAllAnimations();
}

void FashionTaskStepManager::OnTaskFinishContext() {
  cameraMotionController->Move({0.0f, 0.0f}, {}, true);
  SetZoom(CameraConstants::MaxZoom2, true);
  // A second finish within the three seconds replaces the first reset, so one at most is pending.
  if (_cameraReset) coroutineHandler->DisposeCoroutine(_cameraReset);
  _cameraReset = coroutineHandler->ActionAfterDelay(CameraResetDelaySeconds, [this] {
    _cameraReset = {};
    if (engine::Camera* camera = engine::Camera::Main()) camera->orthographicSize = CameraConstants::MaxZoom2;
  });
}

void FashionTaskStepManager::SetZoom(float to, bool) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  _zoom.Kill();
  const float speed = fashionSceneCameraZoomSpeed > 0.0f ? fashionSceneCameraZoomSpeed : 1.0f;
  // Time is distance over speed: from size 5 to 8 at speed 2 takes 1.5 seconds. The fallback speed
  // of 1 above keeps a zero or negative setting from dividing by zero or giving a negative time.
  const float duration = std::fabs(to - camera->orthographicSize) / speed;
  // The tween can outlast the camera, so both of its callbacks check this reference on every call.
  engine::Ref<engine::Camera> target(camera);
  _zoom = tween::To<float>([target] { return target ? target->orthographicSize : 0.0f; },
                           [target](float size) {
                             if (target) target.Get()->orthographicSize = size;
                           },
                           to, duration);
}

void FashionTaskStepManager::HandleSwitchMap(int, Action onComplete) {
  if (onComplete) onComplete();
}

}  // namespace tilvane::meta
