// The one entry through which scripts, tutorials, the item preview, characters and live events drive the
// map camera: scripted glides and jumps, zooms, the lock against the player's gestures, and following a
// character. The lock and the followed character live in the scene's TaskData, shared with the task player.
//
// A scripted move or zoom that does not ignore the lock is refused while the camera is locked, and its
// callback never runs. A new scripted move stops the previous one where it is, without its callback. No
// scripted move lasts less than a second. Every position is clamped to the movement box as it is applied,
// so a target outside the box leaves the camera on the box's edge (and the callback still runs).
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::engine {
class Camera;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::meta {

class CameraMoveController;
class CameraZoomController;
class CharacterFacade;
class ICameraStateHost;
class TaskData;

class CameraMotionController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr float MinimumMoveDuration = 1.0f;
  static constexpr float CharacterReachedDistance = 0.01f;

  void Inject(di::Injector& in) override;

  ICameraStateHost* stateHost = nullptr;
  CameraMoveController* moveController = nullptr;
  CameraZoomController* cameraZoomController = nullptr;
  server::ConfigsManager* configsManager = nullptr;
  const app::DesignConfigs* designConfigs = nullptr;  // read from configsManager when unset
  TaskData* taskData = nullptr;
  engine::Camera* mainCamera = nullptr;  // the main camera when unset

  void Move(engine::Vector2 position, std::function<void()> onComplete = {}, bool ignoreLock = false,
            float customDuration = 0.0f, bool hasLinearEase = false);
  void SetPosition(engine::Vector2 position);
  void SetZoom(float to, std::function<void()> callback = {}, bool ignoreLock = false, float customTime = 0.0f);
  void LockCamera();
  void UnlockCamera();
  [[nodiscard]] bool IsLocked() const;
  // Chases the character; once the camera is on it, the per-frame follow takes over.
  void LockCameraOnCharacter(CharacterFacade* character);
  // Glides to the character, again and again while it walks on, then calls back.
  void MoveCameraToCharacter(engine::Transform* characterTransform, std::function<void()> onComplete);

  void Awake() override;
  void Update() override;
  void OnDestroy() override { _lastMoveTweener.Kill(); }

 private:
  engine::Camera* Cam();
  const app::DesignConfigs* Design();

  tween::Tween _lastMoveTweener;
};

}  // namespace tilvane::meta
