// The lava quest: an elimination quest among bot players. Mirrored to the server, not for guest accounts.
// Record and list getters return the model's own value: a change made through them is stored by the next
// save.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/LavaQuestDataModel.h"

namespace tilvane::storage {

class LavaQuestData final : public DatabaseModel<LavaQuestDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using LocalData = live_events::GeneralLiveEventLocalData<live_events::LavaQuestLiveEventServerData>;

  LocalData& LiveEventData() { return DataModel.liveEventData; }
  void SetLiveEventData(LocalData value) { Set(DataModel.liveEventData, std::move(value)); }
  int Level() const { return DataModel.level; }
  void SetLevel(int value) { Set(DataModel.level, value); }
  int LastSeenLevel() const { return DataModel.lastSeenLevel; }
  void SetLastSeenLevel(int value) { Set(DataModel.lastSeenLevel, value); }
  int CurrentPlayersCount() const { return DataModel.currentPlayersCount; }
  void SetCurrentPlayersCount(int value) { Set(DataModel.currentPlayersCount, value); }
  int LastSeenPlayersCount() const { return DataModel.lastSeenPlayersCount; }
  void SetLastSeenPlayersCount(int value) { Set(DataModel.lastSeenPlayersCount, value); }
  storage::LavaQuestState LavaQuestState() const { return DataModel.lavaQuestState; }
  void SetLavaQuestState(storage::LavaQuestState value) { Set(DataModel.lavaQuestState, value); }
  std::vector<live_events::LavaQuestBotData>& Bots() { return DataModel.bots; }
  void SetBots(std::vector<live_events::LavaQuestBotData> value) { Set(DataModel.bots, std::move(value)); }
  bool HasLost() const { return DataModel.hasLost; }
  void SetHasLost(bool value) { Set(DataModel.hasLost, value); }
  std::int64_t CoolDownStartTime() const { return DataModel.coolDownStartTime; }
  void SetCoolDownStartTime(std::int64_t value) { Set(DataModel.coolDownStartTime, value); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
};

}  // namespace tilvane::storage
