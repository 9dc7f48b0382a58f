// The first mission league: its missions, weekly tournament and prizes. Mirrored to the server, not for
// guest accounts. Record and list getters return the model's own value: a change made through them is
// stored by the next save.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/SquidGameDataModel.h"

namespace tilvane::storage {

// Each setter takes its argument by value and hands it to the base's Set for one model field,
// which also saves, so changing five fields through setters asks for five saves. No setter here
// touches a second field or checks its input: keeping missions, states, counts and weeks
// consistent is up to the caller.
class SquidGameData final : public DatabaseModel<SquidGameDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;
  using PrizeData = live_events::DefinitePrizeServerData;

  // Inside the class this name means the method, so the record type is written through the alias
  // ServerData.
  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  const std::string& TournamentId() const { return DataModel.tournamentId; }
  void SetTournamentId(std::string value) { Set(DataModel.tournamentId, std::move(value)); }
  const std::string& Title() const { return DataModel.title; }
  void SetTitle(std::string value) { Set(DataModel.title, std::move(value)); }
  int Score() const { return DataModel.score; }
  // Leaves cachedScore alone: with both at 10, SetScore(25) makes Score() 25 while CachedScore()
  // still gives 10.
  void SetScore(int value) { Set(DataModel.score, value); }
  int CachedScore() const { return DataModel.cachedScore; }
  void SetCachedScore(int value) { Set(DataModel.cachedScore, value); }
  const std::string& JoinedTournamentId() const { return DataModel.joinedTournamentId; }
  // The by-value parameter makes SetJoinedTournamentId(TournamentId()) copy the text, so a later
  // SetTournamentId does not change the joined id.
  void SetJoinedTournamentId(std::string value) { Set(DataModel.joinedTournamentId, std::move(value)); }
  bool IsActivationPopupShown() const { return DataModel.isActivationPopupShown; }
  void SetIsActivationPopupShown(bool value) { Set(DataModel.isActivationPopupShown, value); }
  // Adding to the list through this reference may reallocate it, and SetMissions replaces its
  // contents, so hold no element reference or iterator across either.
  std::vector<int>& Missions() { return DataModel.missions; }
  void SetMissions(std::vector<int> value) { Set(DataModel.missions, std::move(value)); }
  // A list separate from Missions(), with nothing here keeping the two equal in length or order:
  // SetMissions({4, 7}) leaves the earlier states in place until they are set as well.
  std::vector<SquidGameMissionState>& MissionsState() { return DataModel.missionsState; }
  void SetMissionsState(std::vector<SquidGameMissionState> value) { Set(DataModel.missionsState, std::move(value)); }
  int DefinitePrize() const { return DataModel.definitePrize; }
  void SetDefinitePrize(int value) { Set(DataModel.definitePrize, value); }
  int LotteryPrize() const { return DataModel.lotteryPrize; }
  void SetLotteryPrize(int value) { Set(DataModel.lotteryPrize, value); }
  int WeekNumber() const { return DataModel.weekNumber; }
  void SetWeekNumber(int value) { Set(DataModel.weekNumber, value); }
  int JoinedWeek() const { return DataModel.joinedWeek; }
  void SetJoinedWeek(int value) { Set(DataModel.joinedWeek, value); }
  int TotalWeeks() const { return DataModel.totalWeeks; }
  void SetTotalWeeks(int value) { Set(DataModel.totalWeeks, value); }
  // A stored flag, not worked out from the mission states or from NumberOfDoneMissions().
  bool AreAllMissionsDone() const { return DataModel.areAllMissionsDone; }
  void SetAreAllMissionsDone(bool value) { Set(DataModel.areAllMissionsDone, value); }
  // Reads the field doneMissions, which is also its stored name. The count is whatever was last
  // set: turning on isDone in a mission state does not raise it.
  int NumberOfDoneMissions() const { return DataModel.doneMissions; }
  void SetNumberOfDoneMissions(int value) { Set(DataModel.doneMissions, value); }
  const std::string& VideoUrl() const { return DataModel.videoUrl; }
  void SetVideoUrl(std::string value) { Set(DataModel.videoUrl, std::move(value)); }
  PrizeData& FirstReward() { return DataModel.firstReward; }
  void SetFirstReward(PrizeData value) { Set(DataModel.firstReward, std::move(value)); }
  PrizeData& SecondReward() { return DataModel.secondReward; }
  void SetSecondReward(PrizeData value) { Set(DataModel.secondReward, std::move(value)); }
  PrizeData& ThirdReward() { return DataModel.thirdReward; }
  void SetThirdReward(PrizeData value) { Set(DataModel.thirdReward, std::move(value)); }
  // A fresh record gives 0 too, so 0 does not tell a ranking that was set from none at all.
  int LastTournamentRanking() const { return DataModel.lastTournamentRanking; }
  void SetLastTournamentRanking(int value) { Set(DataModel.lastTournamentRanking, value); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
};

}  // namespace tilvane::storage
