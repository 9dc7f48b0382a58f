/*
 * Passes the wardrobe popups' requests on to the map's managers. All three are optional: without
 * its manager a request does nothing.
 */
#include "meta/flow/WardrobeMapHooks.h"

#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/DayManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void WardrobeMapHooks::Inject(di::Injector& in) {
  in.Optional(_dayManager).Optional(_tutorialManager).Optional(_popupManager);
}

// Without a day manager the answer is 0, so callers must accept 0 as a day number.
int WardrobeMapHooks::CurrentDayNumber() const { return _dayManager ? _dayManager->GetCurrentDayNumber() : 0; }

void WardrobeMapHooks::StartWardrobeTutorial() {
  if (_tutorialManager) _tutorialManager->StartWardrobeTutorial();
}

void WardrobeMapHooks::OpenSeasonPassPopup() {
  if (_popupManager) _popupManager->ShowPopup<SeasonPassPopupHandler>(false);
}

}  // namespace tilvane::meta
