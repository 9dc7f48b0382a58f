// The NL event: its own level sequence played with tickets, and its ranking. Mirrored to the server, not
// for guest accounts. Record and list getters return the model's own value: a change made through them is
// stored by the next save.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/NLDataModel.h"

namespace tilvane::storage {

class NLData final : public DatabaseModel<NLDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using LocalData = live_events::GeneralLiveEventLocalData<live_events::NLLiveEventServerData>;

  // Follows changes of the tickets made through SetTickets; 0 until the first one. Not saved.
  rx::ReactiveProperty<int> TicketsRx{0};

  // Appends the level number (also when it is already there) and saves.
  void AddLevelsIndexPlayedByUser(int levelNumber);

  std::vector<int>& LevelsIndexPlayedByUser() { return DataModel.levelsIndexPlayedByUser; }
  void SetLevelsIndexPlayedByUser(std::vector<int> value) { Set(DataModel.levelsIndexPlayedByUser, std::move(value)); }
  int CurrentLevelNumber() const { return DataModel.currentLevelNumber; }
  void SetCurrentLevelNumber(int value) { Set(DataModel.currentLevelNumber, value); }
  int LevelsPlayedByUserCount() const { return DataModel.levelsPlayedByUserCount; }
  void SetLevelsPlayedByUserCount(int value) { Set(DataModel.levelsPlayedByUserCount, value); }
  int Tickets() const { return DataModel.tickets; }
  // An unchanged count neither notifies nor saves; a new one is stored, given to TicketsRx and saved.
  void SetTickets(int value);
  std::int64_t TicketsLastChargeTime() const { return DataModel.ticketsLastChargeTime; }
  void SetTicketsLastChargeTime(std::int64_t value) { Set(DataModel.ticketsLastChargeTime, value); }
  bool IsOnNextNLMatchButtonClick() const { return DataModel.isOnNextNLMatchButtonClick; }
  void SetIsOnNextNLMatchButtonClick(bool value) { Set(DataModel.isOnNextNLMatchButtonClick, value); }
  bool IsNameInputShown() const { return DataModel.isNameInputShown; }
  void SetIsNameInputShown(bool value) { Set(DataModel.isNameInputShown, value); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
  bool IsMainScreenShown() const { return DataModel.isMainScreenShown; }
  void SetIsMainScreenShown(bool value) { Set(DataModel.isMainScreenShown, value); }
  int NumberOfUsedShuffles() const { return DataModel.usedShuffles; }
  void SetNumberOfUsedShuffles(int value) { Set(DataModel.usedShuffles, value); }
  int LastRanking() const { return DataModel.lastRanking; }
  void SetLastRanking(int value) { Set(DataModel.lastRanking, value); }
  LocalData& LiveEventData() { return DataModel.liveEventData; }
  void SetLiveEventData(LocalData value) { Set(DataModel.liveEventData, std::move(value)); }
};

}  // namespace tilvane::storage
