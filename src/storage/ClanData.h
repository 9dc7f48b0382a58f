// The help-teammate event, the last opening of the teams screen and the teams the player reported. Mirrored
// to the server, not for guest accounts. Record getters return the model's own value: a change made through
// them is stored by the next save.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "storage/ClanDataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class ClanData final : public DatabaseModel<ClanDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  bool DoesReportedGroupsContain(const std::string& groupId) const;
  // Appends the team id (no duplicate test) and saves.
  void AddNewReportedGroup(std::string groupId);

  ServerData& HelpTeammateServerData() { return DataModel.helpTeammateServerData; }
  void SetHelpTeammateServerData(ServerData value) { Set(DataModel.helpTeammateServerData, std::move(value)); }
  ClientData& HelpTeammateClientData() { return DataModel.helpTeammateClientData; }
  void SetHelpTeammateClientData(ClientData value) { Set(DataModel.helpTeammateClientData, std::move(value)); }
  std::int64_t LastClanOpenedDate() const { return DataModel.lastClanOpenedDate; }
  void SetLastClanOpenedDate(std::int64_t value) { Set(DataModel.lastClanOpenedDate, value); }
  bool IsHelpTeammateTutorialShown() const { return DataModel.isHelpTeammateTutorialShown; }
  void SetIsHelpTeammateTutorialShown(bool value) { Set(DataModel.isHelpTeammateTutorialShown, value); }
};

}  // namespace tilvane::storage
