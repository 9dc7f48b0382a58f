#include "teams/screens/TeamRowManager.h"

#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/screens/TeamEntityController.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void TeamRowManager::Inject(di::Injector& in) { in(_reportTeamNetwork)(_uiMessageManager); }

void TeamRowManager::ReportTeam(const TeamRowModel& model, TeamEntityController& row) {
  // The row may be gone (a new search, a closed popup) by the time the answer comes.
  engine::Ref<TeamEntityController> rowRef(&row);
  const std::string teamId = model.TeamID;
  auto confirm = [network = _reportTeamNetwork, messages = _uiMessageManager, rowRef, teamId] {
    async::Forget(network->ReportTeam(
        teamId,
        [rowRef](const std::string&) {
          if (TeamEntityController* reported = rowRef.Get()) reported->DestroySelf();
        },
        [messages](ReportTeamErrorResponse) { messages->Show(ui::UIMessage::ShowFailedToReportTeam); }));
  };
  // The catalogue runs these rows' second callback on the confirm button.
  _uiMessageManager->Show(ui::UIMessage::ShowTeamReportConfirmation, nullptr, std::function<void()>(confirm));
}

}  // namespace tilvane::teams
