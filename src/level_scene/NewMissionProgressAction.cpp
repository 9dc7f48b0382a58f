/*
 * Asks the mission manager whether there is progression to show, then hands it a callback that
 * captures this action, which must therefore outlive the animation.
 */
#include "level_scene/NewMissionProgressAction.h"

#include "live_events/new_mission/NewMissionManager.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void NewMissionProgressAction::Inject(di::Injector& in) { in(_newMissionManager); }

bool NewMissionProgressAction::ShouldRun() { return _newMissionManager->HasProgression(); }

void NewMissionProgressAction::OnRun() {
  _newMissionManager->OnProgressBarAnimationStart([this] { Release(); });
}

}  // namespace tilvane::level
