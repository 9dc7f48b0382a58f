/*
 * Passes the button's requests on to the map's popup queue and tutorials. Both collaborators are
 * optional: without the popup manager no popup is shown, and without the tutorial manager no hint
 * is due and none starts.
 */
#include "meta/flow/PrizeInBoxMapFlow.h"

#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void PrizeInBoxMapFlow::Inject(di::Injector& in) { in.Optional(_popupManager).Optional(_tutorialManager); }

void PrizeInBoxMapFlow::ShowPrizeInBoxPopup() {
  if (_popupManager) _popupManager->ShowPopup<PrizeInBoxPopupHandler>(false);
}

// Pairs each hint with its own check; StartHint must keep the same pairing, or a hint found due
// would start another one. A value outside the enumerators is never due.
bool PrizeInBoxMapFlow::HasHint(live_events::PrizeInBoxHint hint) {
  if (!_tutorialManager) return false;
  switch (hint) {
    case live_events::PrizeInBoxHint::FirstRound: return _tutorialManager->HasPrizeInBoxTutorial();
    case live_events::PrizeInBoxHint::Jester: return _tutorialManager->HasJesterTutorial();
    case live_events::PrizeInBoxHint::NewStage: return _tutorialManager->HasNewStageTutorial();
  }
  return false;
}

// Starts the hint without asking HasHint, so the caller has to check first.
void PrizeInBoxMapFlow::StartHint(live_events::PrizeInBoxHint hint) {
  if (!_tutorialManager) return;
  switch (hint) {
    case live_events::PrizeInBoxHint::FirstRound: return _tutorialManager->StartPrizeInBoxTutorial();
    case live_events::PrizeInBoxHint::Jester: return _tutorialManager->StartJesterTutorial();
    case live_events::PrizeInBoxHint::NewStage: return _tutorialManager->StartNewStageTutorial();
  }
}

}  // namespace tilvane::meta
