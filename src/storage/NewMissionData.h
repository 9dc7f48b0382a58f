// The new mission event: its mission set, title and score. Every save is mirrored to the server (not for
// guest accounts), but the store's read-all and save-all leave it out. Record getters return the model's
// own value: a change made through them is stored by the next save.
#pragma once
#include <string>
#include <utility>

#include "storage/DatabaseModel.h"
#include "storage/NewMissionDataModel.h"

namespace tilvane::storage {

class NewMissionData final : public DatabaseModel<NewMissionDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  const std::string& Title() const { return DataModel.title; }
  void SetTitle(std::string value) { Set(DataModel.title, std::move(value)); }
  const std::string& MissionSetId() const { return DataModel.missionSetId; }
  void SetMissionSetId(std::string value) { Set(DataModel.missionSetId, std::move(value)); }
  int Score() const { return DataModel.score; }
  void SetScore(int value) { Set(DataModel.score, value); }
  int LastSeenScore() const { return DataModel.lastSeenScore; }
  void SetLastSeenScore(int value) { Set(DataModel.lastSeenScore, value); }
};

}  // namespace tilvane::storage
