// The fashion side game's step player: the shared steps with the fashion scene's own camera. Its zoom is a
// tween of the main camera's size at `fashionSceneCameraZoomSpeed` units a second; at the end of a part the
// camera goes back to the room's origin and widest view. The story map's steps (characters, name popups,
// cards, areas) have no handler here and stop the script; a map switch calls back at once.
#pragma once
#include <functional>

#include "meta/flow/TaskStepManager.h"
#include "platform/tween/Tween.h"

namespace tilvane::meta {

class FashionTaskManager;

class FashionTaskStepManager final : public TaskStepManager {
 public:
  static constexpr float CameraResetDelaySeconds = 3.0f;

  ~FashionTaskStepManager() override;
  void Inject(di::Injector& in);

  FashionTaskManager* fashionTaskManager = nullptr;
  std::function<void()> resetAllAnimations;  // the fashion characters back to their first poses
  float fashionSceneCameraZoomSpeed = 1.0f;

 protected:
  void DoTaskInitializePrep() override {}
  TaskManager* GetTaskContextManager() override;
  void HandleNamePopupStep() override {}
  void HandleCatNamePopupStep() override {}
  void HandleShowTaskCardStep(const TaskStep&) override {}
  void StartTaskStepContext() override;
  void OnTaskFinishContext() override;
  void SetZoom(float to, bool ignoreLock) override;
  void HandleSwitchMap(int mapIndex, Action onComplete) override;

 private:
  tween::Tween _zoom;
  app::Coroutine _cameraReset;
};

}  // namespace tilvane::meta
