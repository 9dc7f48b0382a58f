// A race against simulated rivals: the player's progress and the rivals' records. The space race is the
// same class under its own key. Every save is mirrored to the server (not for guest accounts), but the
// store's read-all and save-all leave both races out. Record and list getters return the model's own value:
// a change made through them is stored by the next save.
//
// The bot operations take a position in the rival list: one outside it throws std::out_of_range and changes
// and saves nothing.
#pragma once
#include <utility>
#include <vector>

#include "app/services/DateTime.h"
#include "storage/DatabaseModel.h"
#include "storage/KnightRaceDataModel.h"

namespace tilvane::storage {

class KnightRaceData : public DatabaseModel<KnightRaceDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  // Each of these ends with one save.
  void AddBotData(storage::BotData knightRaceBotData);
  void SetKnightRaceBot(int botIndex, storage::BotData newData);
  void SetBotScore(int botIndex, float value);
  void SetLastSeenScore(int botIndex, int value);
  void SetHasReachedEnd(int botIndex, bool value);
  void SetStaticRank(int botIndex, int staticRank);
  // Stores the time's binary form.
  void SetLastScoreSubmissionTime(int botIndex, const app::DateTime& time);
  // Saves only: for the race logic, after it changed rival records in place.
  void OnBotDataChanged();

  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
  storage::ContestStatus ContestStatus() const { return DataModel.contestStatus; }
  void SetContestStatus(storage::ContestStatus value) { Set(DataModel.contestStatus, value); }
  int UserStartLevel() const { return DataModel.userStartLevel; }
  void SetUserStartLevel(int value) { Set(DataModel.userStartLevel, value); }
  int UserScore() const { return DataModel.userScore; }
  void SetUserScore(int value) { Set(DataModel.userScore, value); }
  bool HasUserLost() const { return DataModel.hasUserLost; }
  void SetHasUserLost(bool value) { Set(DataModel.hasUserLost, value); }
  int UserCachedScore() const { return DataModel.userCachedScore; }
  void SetUserCachedScore(int value) { Set(DataModel.userCachedScore, value); }
  int UserLastSeenScore() const { return DataModel.userLastSeenScore; }
  void SetUserLastSeenScore(int value) { Set(DataModel.userLastSeenScore, value); }
  bool HasUserReachedEnd() const { return DataModel.hasUserReachedEnd; }
  void SetHasUserReachedEnd(bool value) { Set(DataModel.hasUserReachedEnd, value); }
  int UserStaticRank() const { return DataModel.userStaticRank; }
  void SetUserStaticRank(int value) { Set(DataModel.userStaticRank, value); }
  std::vector<storage::BotData>& BotData() { return DataModel.botData; }
  void SetBotData(std::vector<storage::BotData> value) { Set(DataModel.botData, std::move(value)); }

 private:
  storage::BotData& BotAt(int botIndex);
};

}  // namespace tilvane::storage
