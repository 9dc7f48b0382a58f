// The instant showdown: a one-against-one score match with one simulated rival. Mirrored to the server, not
// for guest accounts. Record and list getters return the model's own value: a change made through them is
// stored by the next save.
#pragma once
#include <cstdint>
#include <utility>

#include "storage/DatabaseModel.h"
#include "storage/InstantShowDownDataModel.h"

namespace tilvane::storage {

class InstantShowDownData final : public DatabaseModel<InstantShowDownDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  // Whether the showdown's popup is open: for this run only, never saved.
  bool IsPopupOpen() const { return _isPopupOpen; }
  void SetIsPopupOpen(bool value) { _isPopupOpen = value; }

  // Saves only: for the rival's logic, after it changed the rival's record in place.
  void OnBotDataChanged() { SaveJsonObject(false); }

  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  InstantShowDownGameMode InstantShowDownGameState() const { return DataModel.instantShowDownGameState; }
  void SetInstantShowDownGameState(InstantShowDownGameMode value) { Set(DataModel.instantShowDownGameState, value); }
  bool HasOpponent() const { return DataModel.hasOpponent; }
  void SetHasOpponent(bool value) { Set(DataModel.hasOpponent, value); }
  int PlayerScore() const { return DataModel.playerScore; }
  void SetPlayerScore(int value) { Set(DataModel.playerScore, value); }
  int OpponentScore() const { return DataModel.opponentScore; }
  void SetOpponentScore(int value) { Set(DataModel.opponentScore, value); }
  InstantShowDownPlayerData& PlayerRecord() { return DataModel.playerRecord; }
  void SetPlayerRecord(InstantShowDownPlayerData value) { Set(DataModel.playerRecord, std::move(value)); }
  int PlayerCachedScore() const { return DataModel.cachedScore; }
  void SetPlayerCachedScore(int value) { Set(DataModel.cachedScore, value); }
  int HUDCollectiveItems() const { return DataModel.hudCollectiveItems; }
  void SetHUDCollectiveItems(int value) { Set(DataModel.hudCollectiveItems, value); }
  int LastSeenScore() const { return DataModel.lastSeenScore; }
  void SetLastSeenScore(int value) { Set(DataModel.lastSeenScore, value); }
  std::int64_t MatchStartTime() const { return DataModel.matchStartTime; }
  void SetMatchStartTime(std::int64_t value) { Set(DataModel.matchStartTime, value); }
  std::int64_t ResultModeStartTime() const { return DataModel.resultModeStartTime; }
  void SetResultModeStartTime(std::int64_t value) { Set(DataModel.resultModeStartTime, value); }
  InstantShowDownGameMode LastSeenGameState() const { return DataModel.lastSeenGameState; }
  void SetLastSeenGameState(InstantShowDownGameMode value) { Set(DataModel.lastSeenGameState, value); }
  live_events::BotConfig& InstantShowDownBot() { return DataModel.instantShowDownBot; }
  void SetInstantShowDownBot(live_events::BotConfig value) { Set(DataModel.instantShowDownBot, std::move(value)); }
  storage::BotData& InstantShowDownBotData() { return DataModel.instantShowDownBotData; }
  void SetInstantShowDownBotData(storage::BotData value) { Set(DataModel.instantShowDownBotData, std::move(value)); }
  bool IsInstantShowDownTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsInstantShowDownTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }

 private:
  bool _isPopupOpen = false;
};

}  // namespace tilvane::storage
