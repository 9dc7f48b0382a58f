// The medal race: medals won on first tries, tickets, prizes, the tournament and the ban state. Mirrored to
// the server, not for guest accounts. Record getters return the model's own value: a change made through
// them is stored by the next save.
#pragma once
#include <string>
#include <utility>

#include "storage/DatabaseModel.h"
#include "storage/MedalRaceDataModel.h"

namespace tilvane::storage {

// Exposes the medal race record through getters and setters that carry no race rules of their own.
// Each setter hands one member and its new value to Set, so values that belong together, such as a
// tournament id and its ranking, take one call each. Counters, flags and prizes are not cleared
// when the schedule is replaced; starting a new run means setting each one that must begin afresh.
class MedalRaceData final : public DatabaseModel<MedalRaceDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;
  using PrizeData = live_events::DefinitePrizeServerData;

  // Non-const access, so these records can be edited in place, and the method cannot be called on
  // a const MedalRaceData.
  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  // Unlike the records, the text comes back as a const reference and is changed through its
  // setter. Copy it if the old title is still needed after that.
  const std::string& Title() const { return DataModel.title; }
  void SetTitle(std::string value) { Set(DataModel.title, std::move(value)); }
  // Held as plain text; the class neither parses it nor checks its format.
  const std::string& LotteryDate() const { return DataModel.lotteryDate; }
  void SetLotteryDate(std::string value) { Set(DataModel.lotteryDate, std::move(value)); }
  // The four prizes are separate members of one type, so setting one leaves the other three alone.
  PrizeData& FirstPrize() { return DataModel.firstPrize; }
  void SetFirstPrize(PrizeData value) { Set(DataModel.firstPrize, std::move(value)); }
  PrizeData& SecondPrize() { return DataModel.secondPrize; }
  void SetSecondPrize(PrizeData value) { Set(DataModel.secondPrize, std::move(value)); }
  PrizeData& ThirdPrize() { return DataModel.thirdPrize; }
  void SetThirdPrize(PrizeData value) { Set(DataModel.thirdPrize, std::move(value)); }
  PrizeData& LotteryPrize() { return DataModel.lotteryPrize; }
  void SetLotteryPrize(PrizeData value) { Set(DataModel.lotteryPrize, std::move(value)); }
  // Stored apart from the duration inside the schedule record; setting either does not update the
  // other.
  int DurationDays() const { return DataModel.durationDays; }
  void SetDurationDays(int value) { Set(DataModel.durationDays, value); }
  bool PaidCompetitionCoin() const { return DataModel.paidCompetitionCoin; }
  void SetPaidCompetitionCoin(bool value) { Set(DataModel.paidCompetitionCoin, value); }
  // A different number from TotalTickets, and this class does not compute one from the other.
  int CachedTickets() const { return DataModel.cachedTickets; }
  void SetCachedTickets(int value) { Set(DataModel.cachedTickets, value); }
  // Starts at 1 on a new record, unlike the other counters here, which start at 0.
  int CurrentLevelNumber() const { return DataModel.currentLevelNumber; }
  void SetCurrentLevelNumber(int value) { Set(DataModel.currentLevelNumber, value); }
  int FirstTryMedals() const { return DataModel.firstTryMedals; }
  void SetFirstTryMedals(int value) { Set(DataModel.firstTryMedals, value); }
  // Trails FirstTryMedals until the caller catches it up: with 5 medals and 3 seen, it stays 3
  // until the setter is called with 5.
  int FirstTryMedalsSeenInProgressBar() const { return DataModel.firstTryMedalsSeenInProgressBar; }
  void SetFirstTryMedalsSeenInProgressBar(int value) { Set(DataModel.firstTryMedalsSeenInProgressBar, value); }
  // Holds a medal point and not the position of a prize in a list, so compare it with medal
  // counts.
  int LastOpenedSliderPrizeFirstTryMedalPoint() const { return DataModel.lastOpenedSliderPrizeFirstTryMedalPoint; }
  void SetLastOpenedSliderPrizeFirstTryMedalPoint(int value) {
    Set(DataModel.lastOpenedSliderPrizeFirstTryMedalPoint, value);
  }
  // Empty on a new record. Changing the id keeps the last ranking and the reward flag of the
  // previous tournament.
  const std::string& TournamentId() const { return DataModel.tournamentId; }
  void SetTournamentId(std::string value) { Set(DataModel.tournamentId, std::move(value)); }
  // Is 0 on a new record, before a ranking has been set.
  int LastRanking() const { return DataModel.lastRanking; }
  void SetLastRanking(int value) { Set(DataModel.lastRanking, value); }
  // Reading the flag does not set it; the caller that grants the reward has to record that itself.
  bool HasReceivedReward() const { return DataModel.hasReceivedReward; }
  void SetHasReceivedReward(bool value) { Set(DataModel.hasReceivedReward, value); }
  // Just the stored state: no getter or setter in this class behaves differently while it is true.
  bool IsBanned() const { return DataModel.isBanned; }
  void SetIsBanned(bool value) { Set(DataModel.isBanned, value); }
  int ResetFrequency() const { return DataModel.resetFrequency; }
  void SetResetFrequency(int value) { Set(DataModel.resetFrequency, value); }
  int TotalTickets() const { return DataModel.totalTickets; }
  void SetTotalTickets(int value) { Set(DataModel.totalTickets, value); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
};

}  // namespace tilvane::storage
