/*
 * Passes requests from the instant showdown's button on to the map scene's popup, job, state and
 * tutorial managers. It keeps no state beyond those pointers. Each is optional, and a request
 * whose manager is absent is dropped without a report to the caller.
 */
#include "meta/flow/InstantShowDownMapFlow.h"

#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void InstantShowDownMapFlow::Inject(di::Injector& in) { in.Optional(_popupManager).Optional(_jobs).Optional(_stateManager).Optional(_tutorialManager); }

void InstantShowDownMapFlow::ShowMainPopup() {
  if (_popupManager) _popupManager->ShowPopup<InstantShowDownPopupHandler>(false);
}

void InstantShowDownMapFlow::RegisterNonConsecutiveJob(std::function<void()> job) {
  // Without a job manager the job is neither run nor kept, so a caller must not count on it
  // running.
  if (_jobs) _jobs->RegisterNonConsecutiveJob(std::move(job));
}

void InstantShowDownMapFlow::JobDone() {
  if (_jobs) _jobs->ReportNonConsecutiveJobDone();
}

void InstantShowDownMapFlow::ShowInfoPopup() {
  if (_popupManager) _popupManager->ShowTemporaryPopup<InstantShowDownInfoPopupHandler>();
}

void InstantShowDownMapFlow::GoToLevel() {
  if (_stateManager) _stateManager->ChangeState(MetaSceneState::LevelStatus);
}

bool InstantShowDownMapFlow::HasTutorial() { return _tutorialManager && _tutorialManager->HasInstantShowDownTutorial(); }

void InstantShowDownMapFlow::StartTutorial(gui::Button* startButton, std::function<void()> startMatch) {
  // Without a tutorial manager startMatch is never called. HasTutorial returns false in that case,
  // so callers should ask it first.
  if (_tutorialManager) _tutorialManager->StartInstantShowDownTutorial(startButton, std::move(startMatch));
}

}  // namespace tilvane::meta
