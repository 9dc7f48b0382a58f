/*
 * Copies the tournament's state into the level scene's event entry. Initialize subscribes Refresh
 * to activation changes and Dispose ends that.
 */
#include "app/composition/TeamsTournamentLeaveWarning.h"

#include "level_scene/LiveEventsCollection.h"
#include "platform/di/Injector.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::app {

void TeamsTournamentLeaveWarning::Inject(di::Injector& in) { in(_manager)(_events); }

void TeamsTournamentLeaveWarning::Initialize() {
  _subscription = _manager->OnActivationStateChange.Add([this] { Refresh(); });
  // Takes over the state already in force; the subscription covers later changes.
  Refresh();
}

void TeamsTournamentLeaveWarning::Dispose() {
  if (_subscription) _manager->OnActivationStateChange.Remove(_subscription);
  // Zero stands for no subscription, so a second Dispose removes nothing.
  _subscription = 0;
}

void TeamsTournamentLeaveWarning::Refresh() {
  level::LiveEventsCollection::Event* entry = _events->Find(live_events::LiveEventType::TeamsTournament);
  if (!entry) return;
  const teams::TeamsTournamentWarningData warning = _manager->GetWarningData();
  entry->isEventActive = _manager->IsTeamsTournamentActive();
  entry->activeContexts = {app::CoreLevelContext::Main};
  entry->warningData.shouldShowInMultipleWarning = warning.shouldShowInMultipleWarning;
  entry->warningData.count = warning.count;
  entry->warningData.hasCross = warning.hasCross;
  // Cast by number, so both enums must keep their values in step.
  entry->warningData.multipleWarningType = static_cast<level::MultipleWarningType>(warning.multipleWarningType);
}

}  // namespace tilvane::app
