/*
 * Plays the character, popup, card and map steps of a script and settles for each when the script
 * goes on. A handler either calls GoToNextStep itself or hands that call to whatever it waits for:
 * a popup closing, a card, the first bubble, the first turn or the last walker. The waiting
 * handlers therefore also work out whether there is anything to wait for. Unplacement and rotation
 * serve both as steps and as helpers when a walk ends, which is why their callers can tell them
 * not to move the script on.
 */
#include "meta/flow/MetaTaskStepManager.h"

#include <exception>
#include <utility>

#include "app/services/LogHelper.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/NewTaskCardManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/characters/CharacterCommentController.h"
#include "meta/map/characters/CharacterController.h"
#include "meta/map/characters/CharacterMovementController.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/characters/NewCharacterAnimationController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void MetaTaskStepManager::Inject(di::Injector& in) {
  TaskStepManager::Inject(in);
  // The handlers use these pointers without a null check, so all of them must be bound before a
  // step runs.
  in(metaTaskManager)(charactersManager)(newTaskCardManager)(mapAreaManager)(mapManager)(nameInputFactory);
}

CharacterFacade* MetaTaskStepManager::Character(app::CharacterType type, const char* stepName) {
  // GetCharacter reports failure by throwing. Turning that into a null lets the loops below skip
  // one character and still handle the rest; stepName only serves the log line.
  try {
    return &charactersManager->GetCharacter(type);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[MetaTaskStepManager] ") + stepName + ": " + e.what());
    return nullptr;
  }
}

void MetaTaskStepManager::DoTaskInitializePrep() {
  // The first task starts from the map as planted.
  if (RunningTaskNumber() == 1) return;
  // The types are copied first, so the walk over Characters() has ended before the unplacement
  // starts calling GetCharacter on the same manager.
  std::vector<app::CharacterType> present;
  for (const auto& [type, facade] : charactersManager->Characters()) present.push_back(type);
  HandleCharacterUnplacement(false, present);
}

TaskManager* MetaTaskStepManager::GetTaskContextManager() { return metaTaskManager; }

void MetaTaskStepManager::HandleNamePopupStep() { ShowNamePopup(NameInputType::Player); }

void MetaTaskStepManager::HandleCatNamePopupStep() { ShowNamePopup(NameInputType::Cat); }

void MetaTaskStepManager::ShowNamePopup(NameInputType type) {
  // The pause comes before the popup exists, so both ways out, the failed creation and the close,
  // have to resume, or the script would stay paused.
  PauseFastForward();
  NameInputPopupController* popup = nameInputFactory->Create(type, true, false);
  if (popup == nullptr) {
    app::LogHelper::WriteError("[MetaTaskStepManager] the name popup could not be made; the script goes on");
    ResumeAndStopFastForwardAndGoToNextStep();
    return;
  }
  popup->Closed.Add([this] { ResumeAndStopFastForwardAndGoToNextStep(); });
}

void MetaTaskStepManager::HandleShowTaskCardStep(const TaskStep& step) {
  // Unlike the name popups, the card resumes the fast-forward without stopping it.
  newTaskCardManager->ShowTask(step.taskNumberToShow, [this] { ResumeFastForwardAndGoToNextStep(); });
}

void MetaTaskStepManager::SetZoom(float to, bool ignoreLock) { cameraMotionController->SetZoom(to, {}, ignoreLock, 0.0f); }

void MetaTaskStepManager::HandleCharacterPlacementStep(const TaskStep& step, bool isInBlackScreen) {
  for (const CharacterPlacementData& entry : step.charactersToPlace) {
    CharacterFacade* character = Character(entry.characterType, "CharacterPlacement");
    if (character == nullptr) continue;
    character->characterController->SetCharacterPosition(entry.customPosition, static_cast<float>(entry.z));
    character->characterController->SetAngle(entry.angle);
    character->newCharacterAnimationController->PlayAnimation(entry.animation, {}, true);
  }
  // In a black screen the step only places the characters; moving on is left to the caller.
  if (!isInBlackScreen) GoToNextStep();
}

void MetaTaskStepManager::HandleCharacterMovementStep(const TaskStep& step, bool ignoreGoToNextStep) {
  // Stays 0 for a walk nobody waits for, and the arrival callback takes 0 as "do not count".
  _characterMovementCallbackCount = 0;
  const bool wait = step.waitToFinishMovement;
  std::vector<std::pair<CharacterFacade*, const CharacterMovementData*>> walkers;
  for (const CharacterMovementData& entry : step.charactersToMove)
    if (CharacterFacade* character = Character(entry.characterType, "CharacterMovement"))
      walkers.emplace_back(character, &entry);
  // Every walker is counted before any starts, so one that arrives at once cannot end the wait early.
  if (wait) _characterMovementCallbackCount = static_cast<int>(walkers.size());
  for (const auto& [character, data] : walkers) {
    const app::CharacterType type = data->characterType;
    // The callback keeps a pointer to the entry, not a copy, so the step's charactersToMove must
    // stay alive and unchanged until the last walker arrives.
    character->characterMovementController->Move(*data, [this, data, type, wait, ignoreGoToNextStep] {
      // These follow-ups run for each walker on its own arrival, whether or not the step waits,
      // and before the count drops, so the last walker's are issued before the script goes on.
      if (data->lockCameraOnCharacter) taskData->UnlockCameraFromCharacter();
      if (data->unplaceCharacterOnMovementFinish) HandleCharacterUnplacement(false, {type});
      // The last argument keeps this turn from moving the script on; otherwise each arriving
      // walker that turns would skip a step.
      if (data->rotateAfterMovement) HandleCharacterRotation({{type, data->finalAngle}}, false, true);
      if (!wait || _characterMovementCallbackCount <= 0) return;
      // With three walkers the count goes 3, 2, 1, 0 and only the third arrival moves on. With
      // ignoreGoToNextStep the count still runs down, but the caller decides what follows.
      if (--_characterMovementCallbackCount == 0 && !ignoreGoToNextStep) GoToNextStep();
    });
  }
  // Nobody to wait for (no walkers, or none that could be made): the script goes on.
  if ((!wait || walkers.empty()) && !ignoreGoToNextStep) GoToNextStep();
}

void MetaTaskStepManager::HandleCharacterAnimationStep(const TaskStep& step) {
  for (const CharacterAnimationData& entry : step.charactersToAnimate)
    if (CharacterFacade* character = Character(entry.characterType, "CharacterAnimation"))
      character->newCharacterAnimationController->PlayAnimation(entry.animation, {}, false);
  // The animations are only started; the script does not wait for them to end.
  GoToNextStep();
}

void MetaTaskStepManager::HandleCharacterCommentStep(const TaskStep& step) {
  // During a running fast-forward no bubble is shown: a short real-time delay stands in for the
  // whole step, however many comments it has. A paused fast-forward shows the bubbles as usual.
  if (taskData->IsInFastForward() && !taskData->IsFastForwardPaused()) {
    if (taskConfigs == nullptr) {
      GoToNextStep();
      return;
    }
    AfterRealtime(WholeMilliseconds(taskConfigs->fastForwardDelayPerComment), [this] { GoToNextStep(); });
    return;
  }
  bool waitsForFirst = false;
  const std::vector<CharacterCommentData>& comments = step.charactersToComment;
  for (std::size_t i = 0; i < comments.size(); ++i) {
    CharacterFacade* character = Character(comments[i].characterType, "CharacterComment");
    if (character == nullptr || character->characterCommentController == nullptr) continue;
    // Only entry 0 can carry the callback, so several bubbles cannot move the script on several
    // times. If entry 0 has no character but entry 1 does, entry 1 is shown and the script goes on
    // at once.
    const bool moveOn = i == 0 && !step.continueToNextStep;
    waitsForFirst = waitsForFirst || moveOn;
    character->characterCommentController->ShowComment(comments[i], step.time, moveOn ? Action([this] {
      GoToNextStep();
    }) : Action());
  }
  // Without a first bubble to wait for (no entries, or its character missing) nothing else would move on.
  if (step.continueToNextStep || !waitsForFirst) GoToNextStep();
}

void MetaTaskStepManager::HandleCharacterUnplacement(bool goToNextStep,
                                                     const std::vector<app::CharacterType>& charactersToUnplace) {
  for (app::CharacterType type : charactersToUnplace) {
    if (type == app::CharacterType::None) continue;
    // The try sits inside the loop, so a type that fails is logged and the others still leave the
    // map.
    try {
      // The camera is released first, so it is not left locked on a character that is put out of
      // the world.
      if (taskData->IsCameraLockedOn(type)) taskData->UnlockCameraFromCharacter();
      CharacterFacade& character = charactersManager->GetCharacter(type);
      character.characterController->SetOutOfTheWorldPosition();
      character.newCharacterAnimationController->ResetCharacterAnimation();
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[MetaTaskStepManager] CharacterUnplacement: ") + e.what());
    }
  }
  if (goToNextStep) GoToNextStep();
}

void MetaTaskStepManager::HandleCharacterRotation(const std::vector<CharacterRotationData>& charactersToRotate,
                                                  bool waitToFinish, bool ignoreGoToNextStep) {
  // A caller that ignores the next step never gets the callback, even when it also asks to wait.
  const bool waits = waitToFinish && !ignoreGoToNextStep;
  bool waitsForFirst = false;
  for (std::size_t i = 0; i < charactersToRotate.size(); ++i) {
    const CharacterRotationData& entry = charactersToRotate[i];
    if (entry.characterType == app::CharacterType::None) continue;
    CharacterFacade* character = Character(entry.characterType, "CharacterRotation");
    if (character == nullptr) continue;
    // As with comments, only entry 0 is waited for. For a waiting turn with entries {None, X}, X
    // still turns but the script goes on at once.
    const bool moveOn = i == 0 && waits;
    waitsForFirst = waitsForFirst || moveOn;
    character->characterMovementController->Rotate(entry.targetAngle, moveOn ? Action([this] { GoToNextStep(); })
                                                                            : Action());
  }
  if (ignoreGoToNextStep) return;
  // A waiting turn whose first entry turns nobody has nothing to wait for.
  if (!waitToFinish || !waitsForFirst) GoToNextStep();
}

void MetaTaskStepManager::HandleMapAreaUnlock() {
  // The areas are chosen by the running task's number, not by anything in the step.
  mapAreaManager->UnlockAreas(RunningTaskNumber());
  GoToNextStep();
}

void MetaTaskStepManager::HandleSwitchMap(int mapIndex, Action onComplete) {
  // Nothing here resumes the fast-forward or moves the script on; what follows the switch is up to
  // onComplete.
  PauseFastForward();
  mapManager->SwitchMap(mapIndex, std::move(onComplete), true);
}

}  // namespace tilvane::meta
