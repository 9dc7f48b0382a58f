/*
 * Carries requests from the mission league screens to the map scene's managers, and lends those
 * managers the scene's popup factories. Initialize installs the factory hooks on the two league
 * managers and Dispose takes them off again, so the hooks last as long as the scene. Every
 * dependency is optional: a request whose manager is not bound does nothing or answers false, and
 * a tutorial that cannot start reports its end at once. Where a generation is passed, First goes
 * to the older league's manager and anything else to the new one's.
 */
#include "meta/flow/MissionLeagueMapFlow.h"

#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/NewSquidGameMetaManager.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"
#include "storage/LiveOpsData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"

namespace tilvane::meta {

using live_events::MissionLeagueGeneration;
using live_events::MissionLeagueMapPopup;

void MissionLeagueMapFlow::Inject(di::Injector& in) {
  // Any of these may stay null, so each method checks what it uses.
  in.Optional(_stateManager)
      .Optional(_popupManager)
      .Optional(_tutorialManager)
      .Optional(_squidGameMetaManager)
      .Optional(_newSquidGameMetaManager)
      .Optional(_playerPrefsManager)
      .Optional(_nlManager)
      .Optional(_activationFactory)
      .Optional(_newActivationFactory)
      .Optional(_newMainFactory)
      .Optional(_newHintFactory);
}

void MissionLeagueMapFlow::Initialize() {
  // Each hook is set only when both its manager and its factory are bound. The lambdas copy the
  // factory pointer rather than this object, so they depend on the factory's lifetime alone, and
  // Dispose has to clear them before the factories go.
  if (_squidGameMetaManager && _activationFactory)
    _squidGameMetaManager->OpenActivationPopup = [factory = _activationFactory] { factory->Create(); };
  if (_newSquidGameMetaManager) {
    if (_newActivationFactory)
      _newSquidGameMetaManager->OpenActivationPopup = [factory = _newActivationFactory] { factory->Create(); };
    if (_newMainFactory) _newSquidGameMetaManager->OpenMainPopup = [factory = _newMainFactory] { factory->Create(); };
    if (_newHintFactory) _newSquidGameMetaManager->OpenHintPopup = [factory = _newHintFactory] { factory->Create(); };
  }
}

void MissionLeagueMapFlow::Dispose() {
  // Cleared without asking whether Initialize set them; assigning null to an empty hook changes
  // nothing.
  if (_squidGameMetaManager) _squidGameMetaManager->OpenActivationPopup = nullptr;
  if (_newSquidGameMetaManager) {
    _newSquidGameMetaManager->OpenActivationPopup = nullptr;
    _newSquidGameMetaManager->OpenMainPopup = nullptr;
    _newSquidGameMetaManager->OpenHintPopup = nullptr;
  }
}

void MissionLeagueMapFlow::ChangeState(live_events::MissionLeagueMapState state) {
  // The cast keeps the number and not the name, so each MissionLeagueMapState value must equal the
  // MetaSceneState value it stands for. Reordering either enum alone would send the map to a
  // different state.
  if (_stateManager) _stateManager->ChangeState(static_cast<MetaSceneState>(state));
}

void MissionLeagueMapFlow::ShowPopup(MissionLeagueMapPopup popup) {
  if (!_popupManager) return;
  // Each popup is tied to its handler type at compile time, so a new enum value needs its own case
  // here and in IsFeatureActive. There is no default: a value without a case shows nothing.
  switch (popup) {
    case MissionLeagueMapPopup::CatSaga: _popupManager->ShowPopup<CatSagaPopupHandler>(false); return;
    case MissionLeagueMapPopup::ProgressiveDiscount: _popupManager->ShowPopup<ProgressiveDiscountPopupHandler>(false); return;
    case MissionLeagueMapPopup::SeasonPass: _popupManager->ShowPopup<SeasonPassPopupHandler>(false); return;
    case MissionLeagueMapPopup::RewardPass: _popupManager->ShowPopup<RewardPassPopupHandler>(false); return;
    case MissionLeagueMapPopup::ChainOffer: _popupManager->ShowPopup<ChainOfferPopupHandler>(false); return;
    case MissionLeagueMapPopup::Parrot: _popupManager->ShowPopup<ParrotPopupHandler>(false); return;
    case MissionLeagueMapPopup::EndlessTreasure: _popupManager->ShowPopup<EndlessTreasurePopupHandler>(false); return;
    case MissionLeagueMapPopup::NLMain: _popupManager->ShowPopup<NLMainPopupHandler>(false); return;
    case MissionLeagueMapPopup::SquidGamePreActivation:
      _popupManager->ShowPopup<SquidGamePreActivationPopupHandler>(false);
      return;
    case MissionLeagueMapPopup::NewSquidGamePreActivation:
      _popupManager->ShowPopup<NewSquidGamePreActivationPopupHandler>(false);
      return;
  }
}

bool MissionLeagueMapFlow::IsFeatureActive(MissionLeagueMapPopup popup) const {
  storage::PlayerPrefsManager* prefs = _playerPrefsManager;
  // This check comes before the switch, so without the preferences every popup counts as inactive,
  // including the NL and pre-activation ones that do not read them.
  if (!prefs) return false;
  switch (popup) {
    case MissionLeagueMapPopup::CatSaga:
      // Each stored record is tested before it is read, so a record that is absent means the event
      // is not active.
      return prefs->ProgressionEventsData && prefs->ProgressionEventsData->CatLiveEventClientData().isActive;
    case MissionLeagueMapPopup::Parrot:
      return prefs->ProgressionEventsData && prefs->ProgressionEventsData->ParrotLiveEventClientData().isActive;
    case MissionLeagueMapPopup::ProgressiveDiscount:
      return prefs->LiveOpsData && prefs->LiveOpsData->ProgressiveDiscountLiveEventClientData().isActive;
    case MissionLeagueMapPopup::ChainOffer:
      return prefs->LiveOpsData && prefs->LiveOpsData->ChainOfferLiveEventClientData().isActive;
    case MissionLeagueMapPopup::SeasonPass:
      return prefs->SeasonPassData && prefs->SeasonPassData->LiveEventClientData().isActive;
    case MissionLeagueMapPopup::RewardPass:
      return prefs->RewardPassData && prefs->RewardPassData->LiveEventClientData().isActive;
    case MissionLeagueMapPopup::EndlessTreasure:
      return prefs->MonetizationEventsData && prefs->MonetizationEventsData->EndlessTreasureLiveEventClientData().isActive;
    case MissionLeagueMapPopup::NLMain:
      // The NL event is the one whose live manager is asked instead of a stored client record.
      return _nlManager && _nlManager->IsActive();
    // The pre-activation popups have no activity check here; once the preferences are bound the
    // answer is yes.
    case MissionLeagueMapPopup::SquidGamePreActivation:
    case MissionLeagueMapPopup::NewSquidGamePreActivation:
      return true;
  }
  // Reached only by a value that matches no case, which then counts as inactive.
  return false;
}

bool MissionLeagueMapFlow::HasTutorial(MissionLeagueGeneration generation) {
  if (!_tutorialManager) return false;
  // The test is for First only, so a third generation would get the new league's tutorial here, in
  // StartTutorial and in OpenEvent.
  return generation == MissionLeagueGeneration::First ? _tutorialManager->HasSquidGameTutorial()
                                                      : _tutorialManager->HasNewSquidGameTutorial();
}

void MissionLeagueMapFlow::StartTutorial(live_events::MissionLeaguePopupController& popup,
                                         std::function<void()> showLeaderboardTab, std::function<void()> onEnd) {
  // With no tutorial manager or no data on the popup, the tutorial counts as finished at once, so
  // a caller that continues in onEnd is not left waiting. showLeaderboardTab is not called in that
  // case. The data check must also precede the Generation() call below.
  if (!_tutorialManager || !popup.Data()) {
    if (onEnd) onEnd();
    return;
  }
  if (popup.Data()->Generation() == MissionLeagueGeneration::First) {
    _tutorialManager->StartSquidGameTutorial(popup, std::move(showLeaderboardTab), std::move(onEnd));
  } else {
    _tutorialManager->StartNewSquidGameTutorial(popup, std::move(showLeaderboardTab), std::move(onEnd));
  }
}

// The icon tutorial belongs to the new league alone, so it takes no generation.
bool MissionLeagueMapFlow::HasIconTutorial() { return _tutorialManager && _tutorialManager->HasNewSquidGameIconTutorial(); }

void MissionLeagueMapFlow::StartIconTutorial() {
  if (_tutorialManager) _tutorialManager->StartNewSquidGameIconTutorial();
}

void MissionLeagueMapFlow::OpenEvent(MissionLeagueGeneration generation) {
  // The null check is nested inside this branch, so a First request without its manager does
  // nothing instead of falling through to the new league.
  if (generation == MissionLeagueGeneration::First) {
    if (_squidGameMetaManager) _squidGameMetaManager->OpenPopup();
  } else if (_newSquidGameMetaManager) {
    _newSquidGameMetaManager->OpenPopup();
  }
}

}  // namespace tilvane::meta
