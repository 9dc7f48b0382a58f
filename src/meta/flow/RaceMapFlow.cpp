/*
 * Turns the races' requests into calls on the map's popup manager, state machine and tutorials,
 * choosing the knight or the space variant by the race. Each collaborator is optional, and a
 * request whose collaborator is absent is dropped. Initialize and Dispose frame the time in which
 * the relay can reach this object.
 */
#include "meta/flow/RaceMapFlow.h"

#include <typeinfo>

#include "live_events/screens/RaceMapFlowRelay.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

namespace {

using live_events::RaceKind;
using live_events::RaceMapPopup;

// Popup handlers are named by their type: Knight with Info gives KnightRaceInfoPopupHandler. Any
// race other than Knight takes the space branch. The type_info objects live as long as the
// program, so the pointer can be kept.
const std::type_info* HandlerOf(RaceKind race, RaceMapPopup popup) {
  const bool knight = race == RaceKind::Knight;
  switch (popup) {
    case RaceMapPopup::Activation:
      return knight ? &typeid(KnightRaceActivationPopupHandler) : &typeid(SpaceRaceActivationPopupHandler);
    case RaceMapPopup::Main: return knight ? &typeid(KnightRaceMainPopupHandler) : &typeid(SpaceRaceMainPopupHandler);
    case RaceMapPopup::Info: return knight ? &typeid(KnightRaceInfoPopupHandler) : &typeid(SpaceRaceInfoPopupHandler);
  }
  return nullptr;
}

}  // namespace

void RaceMapFlow::Inject(di::Injector& in) {
  in.Optional(_popupManager).Optional(_stateManager).Optional(_tutorialManager).Optional(_relay);
}

void RaceMapFlow::Initialize() {
  if (_relay) _relay->Attach(this);
}

// Must undo Initialize, because the relay belongs to the application and would otherwise keep
// pointing at a flow whose scene has ended.
void RaceMapFlow::Dispose() {
  if (_relay) _relay->Detach(this);
}

void RaceMapFlow::ShowPopup(RaceKind race, RaceMapPopup popup) {
  if (_popupManager) _popupManager->ShowPopup(HandlerOf(race, popup), false);
}

void RaceMapFlow::QueuePopupNext(RaceKind race, RaceMapPopup popup) {
  if (_popupManager) _popupManager->QueuePopupNext(HandlerOf(race, popup), false);
}

void RaceMapFlow::GoToLevel() {
  if (_stateManager) _stateManager->ChangeState(MetaSceneState::LevelStatus);
}

bool RaceMapFlow::HasTutorial(RaceKind race) {
  if (!_tutorialManager) return false;
  return race == RaceKind::Knight ? _tutorialManager->HasKnightRaceTutorial() : _tutorialManager->HasSpaceRaceTutorial();
}

// Without a tutorial manager infoAction is neither kept nor run.
void RaceMapFlow::StartTutorial(RaceKind race, gui::RectTransform& popup, gui::RectTransform& infoButton,
                                std::function<void()> infoAction) {
  if (!_tutorialManager) return;
  if (race == RaceKind::Knight)
    _tutorialManager->StartKnightRaceTutorial(popup, infoButton, std::move(infoAction));
  else
    _tutorialManager->StartSpaceRaceTutorial(popup, infoButton, std::move(infoAction));
}

}  // namespace tilvane::meta
