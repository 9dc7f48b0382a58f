/*
 * Turns requests for camera motion into calls on the move and zoom controllers, which hold the
 * clamping rules. Timed moves run as one tween kept in _lastMoveTweener, so a new one replaces the
 * old. Following a character takes two stages: linked moves carry the camera to it, then the
 * follow recorded in TaskData makes Update place the camera on it frame by frame. Update ends that
 * follow outside the task state, or when the character no longer exists.
 */
#include "meta/map/camera/CameraMotionController.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/DesignConfigs.h"
#include "meta/map/camera/CameraMoveController.h"
#include "meta/map/camera/CameraZoomController.h"
#include "meta/map/camera/ICameraStateHost.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Injector.h"
#include "server/ConfigsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

void CameraMotionController::Inject(di::Injector& in) {
  in.Optional(stateHost).Optional(moveController).Optional(cameraZoomController).Optional(configsManager)
      .Optional(taskData);
}

const app::DesignConfigs* CameraMotionController::Design() {
  if (!designConfigs && configsManager) {
    try {
      designConfigs = &configsManager->GetConfigOfType<app::DesignConfigs>();
    } catch (const std::out_of_range&) {
      // Clearing the pointer also makes this lookup a single attempt: later calls skip it and
      // return null.
      configsManager = nullptr;  // no design records: moves keep their one-second floor and default easing
    }
  }
  return designConfigs;
}

void CameraMotionController::Awake() {
  // A controller already injected or assigned is kept; otherwise the one on the same object is
  // used.
  if (!moveController) moveController = gameObject().GetComponent<CameraMoveController>();
  if (!cameraZoomController) cameraZoomController = gameObject().GetComponent<CameraZoomController>();
}

engine::Camera* CameraMotionController::Cam() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
  return mainCamera;
}

// Without task data the camera counts as unlocked, and LockCamera has no effect.
bool CameraMotionController::IsLocked() const { return taskData && taskData->IsCameraLocked; }

void CameraMotionController::LockCamera() {
  if (taskData) taskData->IsCameraLocked = true;
}

void CameraMotionController::UnlockCamera() {
  if (taskData) taskData->IsCameraLocked = false;
}

void CameraMotionController::Move(engine::Vector2 position, std::function<void()> onComplete, bool ignoreLock,
                                  float customDuration, bool hasLinearEase) {
  if (IsLocked() && !ignoreLock) return;
  // Comes after the lock check, so a refused request leaves the running move alone.
  _lastMoveTweener.Kill();
  engine::Camera* cam = Cam();
  if (!cam || !moveController) return;
  const engine::Vector3 at = cam->transform().Position();
  const engine::Vector2 from{at.x, at.y};
  float duration = customDuration;
  if (duration <= 0) {
    const app::DesignConfigs* design = Design();
    const float speed = design ? design->cameraMoveSpeed : 0.0f;
    // Distance over speed: 12 units at speed 4 take 3 seconds, while 2 units give 0.5, which the
    // floor below raises to 1. Without a speed the result is 0, so the move lasts 1 second.
    duration = speed > 0 ? engine::Vector2::Distance(from, position) / speed : 0.0f;
  }
  duration = std::max(duration, MinimumMoveDuration);
  CameraMoveController* mover = moveController;
  engine::Ref<CameraMoveController> moverRef(mover);
  auto tweener = tween::Virtual<engine::Vector2>(from, position, duration, [moverRef](engine::Vector2 v) {
    if (CameraMoveController* m = moverRef.Get()) m->Move(v);
  });
  tweener.SetTarget(this);
  if (hasLinearEase) {
    tweener.SetEase(tween::Ease::Linear);
  } else if (const app::DesignConfigs* design = Design(); design && design->cameraMovementEase != tween::Ease::Unset) {
    tweener.SetEase(design->cameraMovementEase);
  }
  tweener.OnComplete([moverRef, position, done = std::move(onComplete)] {
    // Applies the exact target once more, so the callback sees the camera at its final, clamped
    // place.
    if (CameraMoveController* m = moverRef.Get()) m->Move(position);
    if (done) done();
  });
  _lastMoveTweener = tweener;
}

void CameraMotionController::SetPosition(engine::Vector2 position) {
  if (moveController) moveController->Move(position);
}

void CameraMotionController::SetZoom(float to, std::function<void()> callback, bool ignoreLock, float customTime) {
  if (IsLocked() && !ignoreLock) return;
  // A customTime of zero or less leaves the zoom controller to derive the time from the zoom
  // distance.
  if (cameraZoomController) cameraZoomController->SetZoom(to, std::move(callback), customTime);
}

// Aims at where the character stands now, then measures the gap on arrival and starts another move
// if it is more than CharacterReachedDistance. Each leg ignores the lock and lasts at least the
// minimum duration. If the component or the character is gone by then, the chain ends and
// onComplete does not run.
void CameraMotionController::MoveCameraToCharacter(engine::Transform* characterTransform,
                                                   std::function<void()> onComplete) {
  if (!characterTransform) return;
  engine::Ref<engine::GameObject> character(&characterTransform->gameObject());
  const engine::Vector3 target = characterTransform->Position();
  engine::Ref<CameraMotionController> self(this);
  Move({target.x, target.y},
       [self, character, done = std::move(onComplete)]() mutable {
         if (!self || !character) return;
         engine::Camera* cam = self->Cam();
         const engine::Vector3 now = character->transform().Position();
         const engine::Vector3 at = cam ? cam->transform().Position() : now;
         if (engine::Vector2::Distance({at.x, at.y}, {now.x, now.y}) > CharacterReachedDistance) {
           self->MoveCameraToCharacter(&character->transform(), std::move(done));
         } else if (done) {
           done();
         }
       },
       true, 0.0f, true);
}

void CameraMotionController::LockCameraOnCharacter(CharacterFacade* character) {
  if (!character) return;
  engine::Ref<CharacterFacade> ref(character);
  engine::Ref<CameraMotionController> self(this);
  MoveCameraToCharacter(&character->transform(), [self, ref] {
    if (!self || !ref || !self->taskData) return;
    self->taskData->LockCameraOnCharacter(ref.Get(), ref->characterType);
  });
}

void CameraMotionController::Update() {
  if (!stateHost || !stateHost->IsInMapGameState() || !taskData) return;
  if (!stateHost->IsInTaskState()) {
    // Either field alone is enough to trigger the reset, so a half-set follow is cleared too.
    if (taskData->IsCameraLockedOnCharacter || taskData->CharacterToLockCameraOn) taskData->UnlockCameraFromCharacter();
    return;
  }
  if (!taskData->IsCameraLockedOnCharacter || !moveController) return;
  CharacterFacade* followed = taskData->CharacterToLockCameraOn.Get();
  if (!followed) {
    // The followed character is gone (a map change or an unplacement destroyed it): the follow ends.
    taskData->UnlockCameraFromCharacter();
    return;
  }
  const engine::Vector3 at = followed->transform().Position();
  // Goes straight to the move controller, so the follow works while the camera is locked.
  moveController->Move({at.x, at.y});
}

}  // namespace tilvane::meta
