// Plays the running task part's script, one step after another. Starting a part switches to the task's
// map, loads the looks of every object the part transforms (so no renovation waits for loading during the
// script), switches again in case the load changed nothing, then plays the first step. Each step moves on by
// calling GoToNextStep(), directly or from a callback; once no step is left the part ends and the context's
// task manager records it. The base plays the steps every context shares; a context's subclass fills in the
// hooks (characters, popups, areas, maps, the camera's zoom). A hook the context leaves empty never moves on.
//
// Fast-forward runs the game clock faster (TaskConfigs.fastForwardTimeScale, 4 for 0); it is paused (clock at
// 1) while popups, readable black screens, map switches and new-day screens show, and dialogs and comments are
// skipped after a short wait of real time.
//
// Script faults never stall or crash the map: a step with nothing to wait for goes on at once, counters never
// go below zero, and an OpenUrl or Instagram address that is not http or https is refused and logged while the
// script goes on. A step type outside 1 to 20 throws std::out_of_range; task models are checked before they
// play (TaskModelCheck.h), so only a script built in code can get there.
//
// Main thread. The manager belongs to its scene: waits it starts end with it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "app/services/CoroutineHandler.h"
#include "meta/flow/SceneRoutines.h"
#include "meta/map/camera/BlackScreenController.h"
#include "meta/map/camera/NewDayController.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class LocalizationHelper;
class MetaSfxManager;
struct BuildConfigs;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class CameraMotionController;
class DialogSystem;
class ObjectFacade;
class TaskData;
class TaskManager;
struct TaskConfigs;

class TaskStepManager {
 public:
  using Action = std::function<void()>;
  static constexpr float DefaultFastForwardTimeScale = 4.0f;
  // A black screen this long (or longer) with a title and a camera change or walk is left readable.
  static constexpr float ReadableBlackScreenDuration = 3.0f;

  TaskStepManager();
  virtual ~TaskStepManager();
  TaskStepManager(const TaskStepManager&) = delete;
  TaskStepManager& operator=(const TaskStepManager&) = delete;
  void Inject(di::Injector& in);

  TaskData* taskData = nullptr;
  BlackScreenController::Factory* blackScreenFactory = nullptr;
  app::CoroutineHandler* coroutineHandler = nullptr;
  DialogSystem* dialogSystem = nullptr;
  const app::BuildConfigs* buildConfigs = nullptr;
  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  app::MetaSfxManager* metaSfxManager = nullptr;
  CameraMotionController* cameraMotionController = nullptr;
  const app::LocalizationHelper* localizationHelper = nullptr;
  NewDayController::Factory* newDayFactory = nullptr;
  const TaskConfigs* taskConfigs = nullptr;

  // Starts TaskData's running part. With no running part the part ends at once (the task manager logs it).
  void InitializeTask();
  void GoToNextStep();

  void StartFastForward();
  void PauseFastForward();
  void ResumeFastForward();
  void StopFastForward();
  void ResumeFastForwardAndGoToNextStep();
  // Fast-forward ends for the rest of the part.
  void ResumeAndStopFastForwardAndGoToNextStep();
  void TemporarilyResetTimescale();

  // The scene object of that name, else its clone; logged and none when neither exists.
  static engine::GameObject* GetObject(const std::string& objectName);
  static ObjectFacade* GetObjectFacade(const std::string& objectName);

  [[nodiscard]] int NumberOfObjectsToTransform() const { return _numberOfObjectsToTransform; }
  [[nodiscard]] int NumberOfObjectsToLoad() const { return _numberOfObjectsToLoad; }

 protected:
  virtual void DoTaskInitializePrep() = 0;
  virtual TaskManager* GetTaskContextManager() = 0;
  virtual void HandleNamePopupStep() = 0;
  virtual void HandleCatNamePopupStep() = 0;
  virtual void HandleShowTaskCardStep(const TaskStep& step) = 0;
  virtual void StartTaskStepContext() = 0;
  virtual void OnTaskFinishContext() = 0;
  virtual void SetZoom(float to, bool ignoreLock) = 0;
  virtual void HandleCharacterPlacementStep(const TaskStep& /*step*/, bool /*isInBlackScreen*/) {}
  virtual void HandleCharacterMovementStep(const TaskStep& /*step*/, bool /*ignoreGoToNextStep*/) {}
  virtual void HandleCharacterAnimationStep(const TaskStep& /*step*/) {}
  virtual void HandleCharacterCommentStep(const TaskStep& /*step*/) {}
  virtual void HandleCharacterUnplacement(bool /*goToNextStep*/,
                                          const std::vector<app::CharacterType>& /*charactersToUnplace*/) {}
  virtual void HandleCharacterRotation(const std::vector<CharacterRotationData>& /*charactersToRotate*/,
                                       bool /*waitToFinish*/, bool /*ignoreGoToNextStep*/) {}
  virtual void HandleMapAreaUnlock() {}
  virtual void HandleSwitchMap(int /*mapIndex*/, Action /*onComplete*/) {}

  // Real-time waits of the fast-forward that end with the manager.
  void AfterRealtime(double seconds, Action then);
  // Seconds as the fast-forward waits count them: truncated to whole milliseconds.
  static double WholeMilliseconds(float seconds);
  float FastForwardScale() const;
  int RunningTaskNumber() const;

 private:
  void LoadObjects();
  void OnLoadingObjectsComplete();
  void OnPartLoaded();
  void FinishTask();
  void PlayStep(const TaskStep& step);
  void HandleCameraSetupStep(const TaskStep& step, bool isInBlackScreen);
  void HandleBlackScreenStep(const TaskStep& step);
  void HandleDelayStep(const TaskStep& step);
  void HandleObjectTransformationStep(const TaskStep& step);
  void OnObjectTransformed(const ObjectTransformStepData& entry, const std::string& objectName);
  void HandleDialogStep(const TaskStep& step);
  void HandleSoundEffectStep(const TaskStep& step);
  void HandleInstagramStep();
  void HandleNewDayStep(const TaskStep& step);
  void HandleOpenUrlStep(const TaskStep& step);
  // Opens an http or https address; anything else is refused and logged. Either way the script goes on.
  void OpenAddress(const std::string& url, const char* stepName);

  int _numberOfObjectsToTransform = 0;
  int _numberOfObjectsToLoad = 0;
  app::Coroutine _delayRoutine;
  SceneRoutines _routines{"TaskStepManager"};
};

}  // namespace tilvane::meta
