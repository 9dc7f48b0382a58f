/*
 * Runs the tutorial as a small state machine on the flags of TutorialData. Each Update clears a
 * finished step, then tries to show the next one, and only then looks at the player's actions, so
 * an action noticed now is cleared by the following Update. IsCurrentStepDone asks to move on, and
 * IsNewStepShown tells whether a presentation is there to clear. The session lock, the allowed
 * command and the slot locks change along with these flags.
 */
#include "board/systems/TutorialSystem.h"

#include <algorithm>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

void TutorialSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_analyticsEventEmitter)(_presentationHandler)(_boardStabilityHandler);
}

bool TutorialSystem::IsSystemActiveInLevel() { return _levelModel && _levelModel->hasTutorial; }

void TutorialSystem::Initialize() {
  GameplaySystem::Initialize();
  _tutorialData = &GetSessionData<TutorialData>();
  _userActionData = &GetFrameData<UserActionData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
  _slotsToLock.reserve(81);
  SetupTutorialData();
  // Input is held from the start until HandleNextStep removes the lock.
  _sessionInputData->AddLockedBy(LockCause::Tutorial);
}

void TutorialSystem::SetupTutorialData() {
  _tutorialData->HasTutorial = true;
  _tutorialData->IsTutorialFinished = false;
  // Starting as if a step had just been done makes the first pass show step 0.
  _tutorialData->IsCurrentStepDone = true;
  _tutorialData->IsNewStepShown = false;
  _tutorialData->CurrentTutorialStep = 0;
}

void TutorialSystem::Update(float) {
  TryDestroyLastStep();
  TryGoToNextStep();
  CheckUserActions();
}

void TutorialSystem::TryDestroyLastStep() {
  // Before step 0 the done flag is already set but nothing has been shown, so the third test keeps
  // this from clearing a step that never was.
  if (!_tutorialData->IsInTutorial() || !_tutorialData->IsCurrentStepDone || !_tutorialData->IsNewStepShown) return;
  UnlockSlots();
  _presentationHandler->TryDestroyLastStepPresentation();
  _sessionInputData->AllowedCommand = InputCommandType::None;
  _sessionInputData->AddLockedBy(LockCause::Tutorial);
  _tutorialData->IsNewStepShown = false;
}

void TutorialSystem::TryGoToNextStep() {
  if (!_tutorialData->IsInTutorial() || !_tutorialData->IsCurrentStepDone) return;
  // While the board is still moving the flags stay as they are, so the attempt is repeated on each
  // Update.
  if (_boardStabilityHandler->IsInStableWaitingState(StableTimeBeforeStep)) HandleNextStep();
}

void TutorialSystem::CheckUserActions() {
  if (_userActionData->IsAnyActionDoneByUser()) _tutorialData->SetCurrentStepAsDone();
}

void TutorialSystem::HandleNextStep() {
  _sessionInputData->RemoveLockedBy(LockCause::Tutorial);
  _analyticsEventEmitter->Tutorial().OnTutorialStep(_levelModel->levelNumber, _tutorialData->CurrentTutorialStep);
  if (_tutorialData->HasNextStep())
    GoToNextStep();
  else
    FinishTutorial();
}

void TutorialSystem::GoToNextStep() {
  // Both flags are set before the presentation is called; a callback that fires at once then marks
  // the step done without being overwritten here.
  _tutorialData->IsCurrentStepDone = false;
  _tutorialData->IsNewStepShown = true;
  const TutorialStep& step = *_tutorialData->GetCurrentStep();
  _presentationHandler->HandleNextStepPresentation(step, [data = _tutorialData] { data->SetCurrentStepAsDone(); });
  LockSlots(step);
  _sessionInputData->AllowedCommand = step.allowedInputCommand;
}

void TutorialSystem::FinishTutorial() { _tutorialData->IsTutorialFinished = true; }

void TutorialSystem::LockSlots(const TutorialStep& step) {
  _slotsToLock.clear();
  for (Slot* slot : *Slots) {
    if (!slot->IsFree()) continue;
    // An inactive highlight entry does not count, so its cell is locked like the rest.
    const bool highlighted = std::any_of(step.SlotsToHighlight.begin(), step.SlotsToHighlight.end(),
                                         [slot](const TutorialSlotData& s) { return s.IsActive && s.Coord == slot->Coord; });
    if (highlighted) continue;
    _slotsToLock.push_back(slot);
    slot->InputLockState.LockBy(LockCause::Tutorial);
  }
}

void TutorialSystem::UnlockSlots() {
  // Only slots that LockSlots locked are visited, and a lock meanwhile held for another cause is
  // left in place.
  for (Slot* slot : _slotsToLock)
    if (slot->InputLockState.IsLockedBy(LockCause::Tutorial)) slot->InputLockState.Release();
  _slotsToLock.clear();
}

}  // namespace tilvane::board
