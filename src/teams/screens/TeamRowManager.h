// The report flow shared by the join tab and the search popup: a confirmation, then "report team"; the row
// goes only once the server has confirmed the report, and a refused report shows the failed-report message
// and keeps the row.
#pragma once

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class IReportTeamNetwork;
class TeamEntityController;
struct TeamRowModel;

class TeamRowManager {
 public:
  void Inject(di::Injector& in);
  void ReportTeam(const TeamRowModel& model, TeamEntityController& row);

 private:
  IReportTeamNetwork* _reportTeamNetwork = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
};

}  // namespace tilvane::teams
