// A team tournament of the first generation: its event records, tournament id, the team's metadata and the
// members' scores. Mirrored to the server, not for guest accounts. Record getters return the model's own
// value: a change made through them is stored by the next save.
#pragma once
#include <string>
#include <utility>

#include "storage/ClanTournamentEventDataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class ClanTournamentEventData final : public DatabaseModel<ClanTournamentEventDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  ClientData& ClanTournamentClientData() { return DataModel.clanTournamentClientData; }
  void SetClanTournamentClientData(ClientData value) { Set(DataModel.clanTournamentClientData, std::move(value)); }
  ServerData& ClanTournamentServerData() { return DataModel.clanTournamentServerData; }
  void SetClanTournamentServerData(ServerData value) { Set(DataModel.clanTournamentServerData, std::move(value)); }
  const std::string& TournamentId() const { return DataModel.tournamentId; }
  void SetTournamentId(std::string value) { Set(DataModel.tournamentId, std::move(value)); }
  ClanTournamentMetadata& Metadata() { return DataModel.metadata; }
  void SetMetadata(ClanTournamentMetadata value) { Set(DataModel.metadata, std::move(value)); }
  bool IsRewardClaimed() const { return DataModel.isRewardClaimed; }
  void SetIsRewardClaimed(bool value) { Set(DataModel.isRewardClaimed, value); }
  bool IsTutorialShown() const { return DataModel.isTutorialShown; }
  void SetIsTutorialShown(bool value) { Set(DataModel.isTutorialShown, value); }
};

}  // namespace tilvane::storage
