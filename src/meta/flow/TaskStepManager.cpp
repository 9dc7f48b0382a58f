/*
 * Runs a task part as a chain of callbacks, not a loop. InitializeTask leads through the map
 * switch and the loading to OnPartLoaded, which takes the first step; from there GoToNextStep
 * raises the index in TaskData and PlayStep picks the handler, which has to lead back to
 * GoToNextStep once. Two counters hold loading and transformation steps until their objects have
 * reported. The clock's scale follows two separate flags in TaskData, in fast-forward and paused,
 * so a pause can end with the old speed restored. Inject must come first.
 */
#include "meta/flow/TaskStepManager.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/audio/MetaSfxManager.h"
#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "app/text/LocalizationHelper.h"
#include "meta/flow/DialogSystem.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModelCheck.h"
#include "platform/async/Waits.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"

namespace tilvane::meta {
namespace {

// A free coroutine that takes its arguments by value, so its frame owns the callback during the
// wait; a reference would dangle once AfterRealtime has returned.
async::Task<> WaitRealtime(double seconds, std::function<void()> then) {
  co_await async::DelayRealtime(seconds);
  then();
}

}  // namespace

TaskStepManager::TaskStepManager() = default;

TaskStepManager::~TaskStepManager() {
  // The delay runs in the handler, not in _routines, and its callback holds this, so it has to be
  // cancelled here. The handler is null if Inject never ran.
  if (coroutineHandler && _delayRoutine) coroutineHandler->DisposeCoroutine(_delayRoutine);
}

void TaskStepManager::Inject(di::Injector& in) {
  in(taskData)(blackScreenFactory)(coroutineHandler)(dialogSystem)(cameraMotionController)(newDayFactory);
  // These may stay null, so each use in this class tests them first and has a fallback.
  in.Optional(buildConfigs)
      .Optional(playerPrefsManager)
      .Optional(metaSfxManager)
      .Optional(localizationHelper)
      .Optional(taskConfigs);
}

// ---- The part ----

void TaskStepManager::InitializeTask() {
  if (taskData->TaskModel == nullptr || taskData->TaskPart == nullptr) {
    FinishTask();
    return;
  }
  DoTaskInitializePrep();
  HandleSwitchMap(taskData->TaskModel->mapIndex, [this] { LoadObjects(); });
}

void TaskStepManager::LoadObjects() {
  std::vector<const ObjectTransformStepData*> entries;
  for (const TaskStep& step : taskData->TaskPart->steps)
    if (step.type == TaskStepType::ObjectTransformation)
      for (const ObjectTransformStepData& entry : step.objectsToTransformData) entries.push_back(&entry);
  if (entries.empty()) {
    // One stands in for a load, so the count still falls to 0 and a part without transformations
    // takes the same way through the second map switch.
    _numberOfObjectsToLoad = 1;
    OnLoadingObjectsComplete();
    return;
  }
  // Every entry is counted before any load starts, so a load that completes at once cannot end the wait
  // while others are still to start.
  _numberOfObjectsToLoad = static_cast<int>(entries.size());
  for (const ObjectTransformStepData* entry : entries) {
    ObjectFacade* facade = GetObjectFacade(entry->objectToTransform);
    // An object that cannot be loaded is counted off here, or the part would wait for it forever.
    if (facade == nullptr || facade->objectController == nullptr) {
      OnLoadingObjectsComplete();
      continue;
    }
    facade->objectController->LoadRelatedObjectsForTransform([this] { OnLoadingObjectsComplete(); },
                                                             entry->isExtraVariation, entry->extraVariationIds, false);
  }
}

void TaskStepManager::OnLoadingObjectsComplete() {
  if (_numberOfObjectsToLoad <= 0) return;  // a look that called back twice
  // With three entries the count goes 3, 2, 1, 0, and the last callback alone goes on, whatever
  // order the loads end in.
  if (--_numberOfObjectsToLoad > 0) return;
  // The part may have been reset while its objects were loading; then there is no map to switch
  // to.
  if (taskData->TaskModel == nullptr) return;
  HandleSwitchMap(taskData->TaskModel->mapIndex, [this] { OnPartLoaded(); });
}

void TaskStepManager::OnPartLoaded() {
  taskData->FireOnLoadingObjectComplete();
  // Clears the paused flag that FinishTask leaves set, before the first step runs, since a dialog
  // step reads it to choose between skipping and showing.
  ResumeFastForward();
  GoToNextStep();
}

void TaskStepManager::GoToNextStep() {
  // A callback that comes after its part has ended has nothing left to move on.
  if (taskData->TaskPart == nullptr) return;
  const std::vector<TaskStep>& steps = taskData->TaskPart->steps;
  // The index counts from 1: with three steps, index 3 plays steps[2], and index 4 finds no step
  // and finishes the part.
  const int index = ++taskData->CurrentStepIndex;
  const TaskStep* step = index >= 1 && index <= static_cast<int>(steps.size()) ? &steps[index - 1] : nullptr;
  // Runs before the end is tested, so the context's hook is also called once after the last step.
  StartTaskStepContext();
  if (step == nullptr) {
    FinishTask();
    return;
  }
  taskData->TaskStep = step;
  PlayStep(*step);
}

// Also reached from InitializeTask with no model or part, so both pointers may be null here.
void TaskStepManager::FinishTask() {
  OnTaskFinishContext();
  StopFastForward();
  // Stopping clears the in-fast-forward flag and pausing sets the paused one, which then stays set
  // until the next part has loaded.
  PauseFastForward();
  // Copied before OnTaskDone, which can replace what TaskData points to; the comparison below
  // needs the old values. Comparing the part as well catches a new part of the same model.
  const TaskModel* model = taskData->TaskModel;
  const TaskPart* part = taskData->TaskPart;
  GetTaskContextManager()->OnTaskDone(model, part != nullptr && part->showTaskListOnFinish);
  // The end of a task may already have started the next one; its data is not this part's to clear.
  if (taskData->TaskModel == model && taskData->TaskPart == part) taskData->ResetTaskData();
}

void TaskStepManager::PlayStep(const TaskStep& step) {
  // Each case returns, so None and values outside the enum are what reach the throw below.
  switch (step.type) {
    case TaskStepType::CameraSetup: HandleCameraSetupStep(step, false); return;
    case TaskStepType::BlackScreen: HandleBlackScreenStep(step); return;
    case TaskStepType::Delay: HandleDelayStep(step); return;
    case TaskStepType::ShowTaskCard:
      TemporarilyResetTimescale();
      HandleShowTaskCardStep(step);
      return;
    case TaskStepType::ObjectTransformation: HandleObjectTransformationStep(step); return;
    case TaskStepType::Dialog: HandleDialogStep(step); return;
    case TaskStepType::CharacterPlacement: HandleCharacterPlacementStep(step, false); return;
    case TaskStepType::CharacterMovement: HandleCharacterMovementStep(step, false); return;
    case TaskStepType::CharacterAnimation: HandleCharacterAnimationStep(step); return;
    case TaskStepType::CharacterComment: HandleCharacterCommentStep(step); return;
    case TaskStepType::NamePopup: HandleNamePopupStep(); return;
    case TaskStepType::CharacterUnplacement: HandleCharacterUnplacement(true, step.charactersToUnplace); return;
    case TaskStepType::CharacterRotation:
      // A rotation that lets the script continue is not waited for, hence the inverted flag.
      HandleCharacterRotation(step.charactersToRotate, !step.continueToNextStep, false);
      return;
    case TaskStepType::CatNamePopup: HandleCatNamePopupStep(); return;
    case TaskStepType::SoundEffect: HandleSoundEffectStep(step); return;
    case TaskStepType::Instagram: HandleInstagramStep(); return;
    case TaskStepType::NewDay: HandleNewDayStep(step); return;
    case TaskStepType::MapAreaUnlock: HandleMapAreaUnlock(); return;
    case TaskStepType::SwitchMap: HandleSwitchMap(step.mapIndex, [this] { GoToNextStep(); }); return;
    case TaskStepType::OpenUrl: HandleOpenUrlStep(step); return;
    case TaskStepType::None: break;
  }
  throw std::out_of_range("TaskStep.type " + std::to_string(static_cast<int>(step.type)) +
                          " is not a step type (1 to 20)");
}

// ---- Steps every context shares ----

void TaskStepManager::HandleCameraSetupStep(const TaskStep& step, bool isInBlackScreen) {
  engine::Vector2 target = step.cameraCustomPosition;
  if (step.cameraFollowsObjectPosition) {
    // A missing reference object is logged by GetObject; the step's own position stands in.
    if (engine::GameObject* reference = GetObject(step.cameraReferenceObjectName)) {
      const engine::Vector3 at = reference->transform().Position();
      target = {at.x, at.y};
    }
  }
  // Released first, so that a camera following a character does not work against the new target.
  taskData->UnlockCameraFromCharacter();
  if (isInBlackScreen) {
    // Behind a black screen the camera jumps and does not move the script on; the black screen's
    // own end or its walk does that.
    cameraMotionController->SetPosition(target);
  } else {
    cameraMotionController->Move(target, [this] { GoToNextStep(); }, true);
  }
  // The lock is ignored because TaskState locks the camera before the steps start.
  SetZoom(step.cameraZoom, true);
}

void TaskStepManager::HandleBlackScreenStep(const TaskStep& step) {
  // Decides who moves the script on: the fade, or a walk the step waits for. The same value goes
  // to the movement handler as ignoreGoToNextStep, so one of the two does it and not both.
  const bool shouldGoToNextStepOnBlackScreenFade =
      step.blackScreenHasCharacterMovement ? !step.waitToFinishMovement : true;
  const std::string title = localizationHelper
                                ? localizationHelper->GetBlackScreenTitle(step.blackScreenTitleLocalizationEntry)
                                : step.blackScreenTitleLocalizationEntry.defaultValue;
  // A titled screen with a camera change counts as readable at 3.0 seconds but not at 2.9; without
  // a title, or without a walk or camera change, its length does not matter.
  const bool readable = (step.blackScreenHasCharacterMovement || step.blackScreenHasCameraSetup) &&
                        step.blackScreenDuration >= ReadableBlackScreenDuration && !title.empty();
  if (step.blackScreenStopFastForward || readable) PauseFastForward();
  // Resets the clock even when nothing was paused; the flags stay as they are, so onEnd can bring
  // the speed back.
  TemporarilyResetTimescale();
  // The callbacks outlive this call, so they keep a pointer to the step in the part's list, not to
  // a local. That list must stay in place until the screen has gone black.
  const TaskStep* current = &step;
  auto onBlack = [this, current, shouldGoToNextStepOnBlackScreenFade] {
    const TaskStep& s = *current;
    if (s.blackScreenHasCameraSetup) HandleCameraSetupStep(s, true);
    if (s.blackScreenHasCharacterPlacement) HandleCharacterPlacementStep(s, true);
    if (s.blackScreenHasCharacterMovement) HandleCharacterMovementStep(s, shouldGoToNextStepOnBlackScreenFade);
    // Unplacement and rotation are told not to move on, as they only accompany the black screen.
    if (s.blackScreenHasCharacterUnplacement) HandleCharacterUnplacement(false, s.charactersToUnplace);
    if (s.blackScreenHasCharacterRotation) HandleCharacterRotation(s.charactersToRotate, false, true);
  };
  auto onEnd = [this, shouldGoToNextStepOnBlackScreenFade] {
    // A pause made above turns into a full stop, so fast-forward does not return after a readable
    // screen. Otherwise the flag is still set and ResumeFastForward restores the speed.
    if (taskData->IsFastForwardPaused()) StopFastForward();
    ResumeFastForward();
    // With a waited walk the script goes on when the last walker arrives instead.
    if (shouldGoToNextStepOnBlackScreenFade) GoToNextStep();
  };
  blackScreenFactory->Create(step.blackScreenDuration, title, step.skipFadeIn, step.skipFadeOut, std::move(onBlack),
                             std::move(onEnd));
}

void TaskStepManager::HandleDelayStep(const TaskStep& step) {
  // One delay runs at a time; a leftover one would move the script on a second time.
  if (_delayRoutine) coroutineHandler->DisposeCoroutine(_delayRoutine);
  // Game time, so a fast-forward shortens the wait.
  _delayRoutine = coroutineHandler->ActionAfterDelay(step.delayTime, [this] {
    // Emptied before moving on: if the next step is a delay too, it stores its own routine here,
    // and clearing afterwards would lose that handle.
    _delayRoutine = {};
    GoToNextStep();
  });
}

void TaskStepManager::HandleObjectTransformationStep(const TaskStep& step) {
  const std::vector<ObjectTransformStepData>& entries = step.objectsToTransformData;
  if (entries.empty()) {
    GoToNextStep();  // nothing to wait for
    return;
  }
  // Every entry is counted first: an object that completes at once (or is missing) must not end the step
  // while the ones after it have not started.
  _numberOfObjectsToTransform += static_cast<int>(entries.size());
  const int runningTask = RunningTaskNumber();
  std::vector<const ObjectTransformStepData*> missing;
  for (const ObjectTransformStepData& entry : entries) {
    const std::string& name = entry.objectToTransform;
    ObjectFacade* facade = GetObjectFacade(name);
    if (facade == nullptr || facade->transformationController == nullptr) {
      missing.push_back(&entry);
      continue;
    }
    bool isFirstStepDone = false;
    const auto related = taskData->ObjectNameToRelatedTasks.find(name);
    // Matters only for an object with two related tasks whose second is the running one. With
    // tasks 12 and 30, running 30 means the first look is already in place. With 12 and 12, the
    // second part implies it, while the first part has to look at what was done in this session.
    if (related != taskData->ObjectNameToRelatedTasks.end() && related->second.size() == 2 &&
        related->second[1].taskNumber == runningTask) {
      if (related->second[0].taskNumber != related->second[1].taskNumber || taskData->IsSecondPart) {
        isFirstStepDone = true;
      } else {
        // Both renovations belong to this task: the second comes once the first has been played in this run.
        const auto done = taskData->ObjectNameToRelatedDoneTasksInSession.find(name);
        isFirstStepDone = done != taskData->ObjectNameToRelatedDoneTasksInSession.end() && done->second == runningTask;
      }
    }
    try {
      // The callback holds copies of the entry and the name, so it does not depend on the script's
      // list when it fires.
      facade->transformationController->Transform([this, entry, name] { OnObjectTransformed(entry, name); },
                                                  isFirstStepDone, entry.isExtraVariation, entry.extraVariationIds,
                                                  false);
    } catch (const std::exception& e) {
      // A look the object lacks: it counts as done, so the script is not left waiting for it.
      app::LogHelper::WriteError("[TaskStepManager] transforming " + name + " failed: " + e.what());
      missing.push_back(&entry);
    }
  }
  // Reported after the loop, through the same method as real completions. With three entries and
  // one missing, two callbacks and this call bring the count to 0.
  for (const ObjectTransformStepData* entry : missing) OnObjectTransformed(*entry, entry->objectToTransform);
}

void TaskStepManager::OnObjectTransformed(const ObjectTransformStepData& entry, const std::string& objectName) {
  if (entry.isExtraVariation) {
    ObjectFacade* facade = GetObjectFacade(objectName);
    if (facade && facade->extraVariationController && !entry.extraVariationIds.empty())
      facade->extraVariationController->UnlockAndChooseExtraVariation(entry.extraVariationIds.front());
  } else {
    // Recorded before the count is lowered, so a following step that transforms the same object
    // already finds this one done.
    taskData->AddObjectRelatedDoneTaskInSessionData(objectName, RunningTaskNumber());
  }
  if (_numberOfObjectsToTransform <= 0) return;  // an object that called back twice
  if (--_numberOfObjectsToTransform == 0) GoToNextStep();
}

void TaskStepManager::HandleDialogStep(const TaskStep& step) {
  // While fast-forward is paused the dialog is shown in full, even though the fast-forward flag is
  // still set.
  if (taskData->IsInFastForward() && !taskData->IsFastForwardPaused()) {
    if (taskConfigs == nullptr) {
      GoToNextStep();
      return;
    }
    // Grows with the dialog's length: with 0.4 per dialog and 0.1 per line, three lines wait 0.7
    // seconds. The wait is in real time, so the faster clock does not shorten it further.
    const float wait = taskConfigs->fastForwardDelayPerDialog +
                       taskConfigs->fastForwardDelayPerDialogStep * static_cast<float>(step.dialogSteps.size());
    AfterRealtime(WholeMilliseconds(wait), [this] { GoToNextStep(); });
    return;
  }
  const TaskModel& model = *taskData->TaskModel;
  dialogSystem->OperateOnNewSystem(step.dialogSteps, step.dialogBackground, step.url, step.dialogBackgroundPrefabs,
                                   step.isDialogBackgroundFullScreen, [this] { GoToNextStep(); }, model.number,
                                   step.dialogMinimumTime, !taskData->IsSecondPart, taskData->CurrentStepIndex,
                                   model.context);
}

void TaskStepManager::HandleSoundEffectStep(const TaskStep& step) {
  // Sounds are started and not waited for; the script goes on in the same call.
  if (metaSfxManager)
    for (const SfxStepData& sfx : step.soundEffects)
      metaSfxManager->PlayMetaSfx(sfx.sfxType, sfx.sfxLoop, sfx.sfxDuration, sfx.sfxDelay);
  GoToNextStep();
}

void TaskStepManager::HandleInstagramStep() {
  PauseFastForward();
  OpenAddress(buildConfigs ? buildConfigs->instagramLink : std::string(), "Instagram");
  if (playerPrefsManager && playerPrefsManager->RewardData) playerPrefsManager->RewardData->SetHasReceivedInstagramReward(true);
  ResumeAndStopFastForwardAndGoToNextStep();
}

void TaskStepManager::HandleNewDayStep(const TaskStep& step) {
  PauseFastForward();
  // The script rests until the new-day screen calls back; fast-forward ends at that point.
  newDayFactory->Create([this] { ResumeAndStopFastForwardAndGoToNextStep(); }, step.newDayNumber);
}

void TaskStepManager::HandleOpenUrlStep(const TaskStep& step) {
  PauseFastForward();
  OpenAddress(step.url, "OpenUrl");
  ResumeAndStopFastForwardAndGoToNextStep();
}

void TaskStepManager::OpenAddress(const std::string& url, const char* stepName) {
  if (!IsWebAddress(url)) {
    app::LogHelper::WriteError(std::string("[TaskStepManager] ") + stepName +
                               " step refused an address that is not http or https: \"" + url + "\"");
    return;
  }
  device::Application::OpenURL(url);
}

// ---- Fast-forward ----

float TaskStepManager::FastForwardScale() const {
  // Without settings fast-forward keeps normal speed. A setting of 0 takes the default, as a scale
  // of 0 would freeze the game time that delay steps wait on.
  if (taskConfigs == nullptr) return 1.0f;
  return taskConfigs->fastForwardTimeScale == 0.0f ? DefaultFastForwardTimeScale : taskConfigs->fastForwardTimeScale;
}

void TaskStepManager::StartFastForward() {
  core::Time::SetTimeScale(FastForwardScale());
  taskData->SetIsInFastForward(true);
}

void TaskStepManager::PauseFastForward() {
  core::Time::SetTimeScale(1.0f);
  // Leaves the in-fast-forward flag alone; that is how ResumeFastForward knows whether to speed
  // the clock up again.
  taskData->SetIsFastForwardPaused(true);
}

void TaskStepManager::ResumeFastForward() {
  // Outside fast-forward the clock is left untouched and only the paused flag is cleared.
  if (taskData->IsInFastForward()) core::Time::SetTimeScale(FastForwardScale());
  taskData->SetIsFastForwardPaused(false);
}

void TaskStepManager::StopFastForward() {
  core::Time::SetTimeScale(1.0f);
  taskData->SetIsInFastForward(false);
}

void TaskStepManager::ResumeFastForwardAndGoToNextStep() {
  // Resumed before moving on, because the next step may pause again at once and a later resume
  // would undo that.
  ResumeFastForward();
  GoToNextStep();
}

void TaskStepManager::ResumeAndStopFastForwardAndGoToNextStep() {
  // The order matters: with the in-fast-forward flag cleared first, the resume only clears the
  // paused flag and the clock stays at 1.
  StopFastForward();
  ResumeFastForward();
  GoToNextStep();
}

// Changes the clock but neither flag, so dialogs after it are still skipped and the next
// ResumeFastForward restores the speed.
void TaskStepManager::TemporarilyResetTimescale() { core::Time::SetTimeScale(1.0f); }

// ---- Helpers ----

engine::GameObject* TaskStepManager::GetObject(const std::string& objectName) {
  app::LogHelper::WriteLog("Object to transform: " + objectName);
  if (!objectName.empty()) {
    if (engine::GameObject* object = engine::GameObject::Find(objectName)) return object;
    // Tried second, so an object with the exact name wins over a copy.
    if (engine::GameObject* clone = engine::GameObject::Find(objectName + "(Clone)")) return clone;
  }
  app::LogHelper::WriteError("Object " + objectName + " not found!");
  return nullptr;
}

ObjectFacade* TaskStepManager::GetObjectFacade(const std::string& objectName) {
  engine::GameObject* object = GetObject(objectName);
  return object ? object->GetComponent<ObjectFacade>() : nullptr;
}

void TaskStepManager::AfterRealtime(double seconds, Action then) {
  _routines.Start(WaitRealtime(seconds, std::move(then)));
}

// Works in double and rounds down: 1.2345 seconds become 1234 milliseconds, so 1.234.
double TaskStepManager::WholeMilliseconds(float seconds) {
  // The tolerance keeps a sum of float settings that lands a hair under a whole millisecond (1.4999999 for
  // 0.5 + 5 x 0.2) on it.
  return std::floor(static_cast<double>(seconds) * 1000.0 + 1e-6) / 1000.0;
}

// Gives 0 when no model is set.
int TaskStepManager::RunningTaskNumber() const { return taskData->TaskModel ? taskData->TaskModel->number : 0; }

}  // namespace tilvane::meta
