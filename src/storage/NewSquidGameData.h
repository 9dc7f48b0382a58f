// The second mission league: daily and static missions, the league tournament and its prizes. Every save is
// mirrored to the server (not for guest accounts), but the store's read-all and save-all leave it out.
// Record and list getters return the model's own value: a change made through them is stored by the next
// save.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/NewSquidGameDataModel.h"

namespace tilvane::storage {

// Getters read fields of the inherited DataModel, and setters pass the field with its new value to
// the base class's Set. The setters are independent: changing one field never adjusts a related
// one, so a caller that needs several to agree has to set each of them.
class NewSquidGameData final : public DatabaseModel<NewSquidGameDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;
  using PrizeData = live_events::DefinitePrizeServerData;

  // Appends the id (no duplicate test) and saves.
  void AddActiveMissionId(int missionId);
  // Empties the active missions and saves.
  void ClearActiveMissionIds();

  // The reference points into this object's model. After PlayerPrefsManager builds a new set of
  // objects, a reference taken earlier still refers to the old object's model, so fetch it again
  // rather than keep it.
  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  // The value is taken by copy and then moved on: passing a temporary or a moved record avoids a
  // deep copy, while passing a named one leaves the caller's record intact.
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  // Read-only, unlike the record getters. Copy the string if the old id is still needed after
  // SetTournamentId, because the reference follows the field.
  const std::string& TournamentId() const { return DataModel.tournamentId; }
  void SetTournamentId(std::string value) { Set(DataModel.tournamentId, std::move(value)); }
  const std::string& Title() const { return DataModel.title; }
  void SetTitle(std::string value) { Set(DataModel.title, std::move(value)); }
  int Score() const { return DataModel.score; }
  void SetScore(int value) { Set(DataModel.score, value); }
  // SetScore leaves this alone. With 30 here, SetScore(50) still gives 30 until this field's own
  // setter is called, so the gap of 20 stays visible to a caller comparing the two.
  int LastSeenLeagueSliderScore() const { return DataModel.lastSeenLeagueSliderScore; }
  void SetLastSeenLeagueSliderScore(int value) { Set(DataModel.lastSeenLeagueSliderScore, value); }
  int LastSeenDailySliderScore() const { return DataModel.lastSeenDailySliderScore; }
  void SetLastSeenDailySliderScore(int value) { Set(DataModel.lastSeenDailySliderScore, value); }
  int CachedScore() const { return DataModel.cachedScore; }
  // Does not stamp the time: LastScoreCachedTime keeps its old value until SetLastScoreCachedTime
  // is called as well.
  void SetCachedScore(int value) { Set(DataModel.cachedScore, value); }
  // Kept apart from TournamentId, and nothing here compares the two or copies one into the other.
  const std::string& JoinedTournamentId() const { return DataModel.joinedTournamentId; }
  void SetJoinedTournamentId(std::string value) { Set(DataModel.joinedTournamentId, std::move(value)); }
  bool IsActivationPopupShown() const { return DataModel.isActivationPopupShown; }
  void SetIsActivationPopupShown(bool value) { Set(DataModel.isActivationPopupShown, value); }
  // Adding to the list through this reference changes memory only, and growth can invalidate
  // iterators and element references taken before.
  std::vector<int>& DailyMissionSetsIndices() { return DataModel.dailyMissionSetsIndices; }
  void SetDailyMissionSetsIndices(std::vector<int> value) { Set(DataModel.dailyMissionSetsIndices, std::move(value)); }
  std::vector<DailyMissionsState>& DailyMissionsStates() { return DataModel.dailyMissionsStates; }
  // Replaces the whole list. The length is not compared with DailyMissionSetsIndices.
  void SetDailyMissionsStates(std::vector<DailyMissionsState> value) {
    Set(DataModel.dailyMissionsStates, std::move(value));
  }
  std::vector<int>& StaticInfiniteMissions() { return DataModel.staticInfiniteMissions; }
  void SetStaticInfiniteMissions(std::vector<int> value) { Set(DataModel.staticInfiniteMissions, std::move(value)); }
  // Editing one state in place is not a save by itself; passing a full list to the setter below
  // goes through Set.
  std::vector<SquidGameMissionState>& StaticInfiniteMissionStates() { return DataModel.staticInfiniteMissionStates; }
  void SetStaticInfiniteMissionStates(std::vector<SquidGameMissionState> value) {
    Set(DataModel.staticInfiniteMissionStates, std::move(value));
  }
  // A plain number, separate from the PrizeData records below; setting it changes none of them.
  int DefinitePrize() const { return DataModel.definitePrize; }
  void SetDefinitePrize(int value) { Set(DataModel.definitePrize, value); }
  int LotteryPrize() const { return DataModel.lotteryPrize; }
  void SetLotteryPrize(int value) { Set(DataModel.lotteryPrize, value); }
  int JoinedWeek() const { return DataModel.joinedWeek; }
  void SetJoinedWeek(int value) { Set(DataModel.joinedWeek, value); }
  // A stored flag, not worked out from the mission states: it changes only when it is set.
  bool AreAllMissionsDone() const { return DataModel.areAllMissionsDone; }
  void SetAreAllMissionsDone(bool value) { Set(DataModel.areAllMissionsDone, value); }
  const std::string& VideoUrl() const { return DataModel.videoUrl; }
  void SetVideoUrl(std::string value) { Set(DataModel.videoUrl, std::move(value)); }
  // The reward records share one type, so the compiler cannot catch a first reward passed to the
  // setter of another place.
  PrizeData& FirstReward() { return DataModel.firstReward; }
  void SetFirstReward(PrizeData value) { Set(DataModel.firstReward, std::move(value)); }
  PrizeData& SecondReward() { return DataModel.secondReward; }
  void SetSecondReward(PrizeData value) { Set(DataModel.secondReward, std::move(value)); }
  PrizeData& ThirdReward() { return DataModel.thirdReward; }
  void SetThirdReward(PrizeData value) { Set(DataModel.thirdReward, std::move(value)); }
  PrizeData& GoldenLotteryReward() { return DataModel.goldenLotteryReward; }
  void SetGoldenLotteryReward(PrizeData value) { Set(DataModel.goldenLotteryReward, std::move(value)); }
  PrizeData& SilverLotteryReward() { return DataModel.silverLotteryReward; }
  void SetSilverLotteryReward(PrizeData value) { Set(DataModel.silverLotteryReward, std::move(value)); }
  PrizeData& BronzeLotteryReward() { return DataModel.bronzeLotteryReward; }
  void SetBronzeLotteryReward(PrizeData value) { Set(DataModel.bronzeLotteryReward, std::move(value)); }
  int LastTournamentRanking() const { return DataModel.lastTournamentRanking; }
  void SetLastTournamentRanking(int value) { Set(DataModel.lastTournamentRanking, value); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
  bool IsIconTutorialDone() const { return DataModel.isIconTutorialDone; }
  void SetIsIconTutorialDone(bool value) { Set(DataModel.isIconTutorialDone, value); }
  // The raw binary date number. In a new model it is the time the model was made, not zero, so
  // zero cannot serve as a test for a score that was never cached.
  std::int64_t LastScoreCachedTime() const { return DataModel.lastScoreCachedTime; }
  void SetLastScoreCachedTime(std::int64_t value) { Set(DataModel.lastScoreCachedTime, value); }
  int DailyScore() const { return DataModel.dailyScore; }
  // Independent of SetScore: points that count for both have to be set in both.
  void SetDailyScore(int value) { Set(DataModel.dailyScore, value); }
  bool HasReceivedDailyReward() const { return DataModel.hasReceivedDailyReward; }
  // No other setter clears this flag, so the caller has to set it back to false when a new reward
  // may be given.
  void SetHasReceivedDailyReward(bool value) { Set(DataModel.hasReceivedDailyReward, value); }
  int DurationDays() const { return DataModel.durationDays; }
  void SetDurationDays(int value) { Set(DataModel.durationDays, value); }
  std::vector<int>& ActiveMissionsIds() { return DataModel.activeMissionsIds; }
  // Replaces the list in one call, whereas adding three ids with AddActiveMissionId calls
  // SaveJsonObject three times.
  void SetActiveMissionsIds(std::vector<int> value) { Set(DataModel.activeMissionsIds, std::move(value)); }
};

}  // namespace tilvane::storage
