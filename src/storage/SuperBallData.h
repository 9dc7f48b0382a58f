// The super ball: a win-count event. Mirrored to the server, not for guest accounts. The event's record is
// the model's own value: a change made through it is stored by the next save.
#pragma once
#include <utility>

#include "storage/DatabaseModel.h"
#include "storage/SuperBallDataModel.h"

namespace tilvane::storage {

class SuperBallData final : public DatabaseModel<SuperBallDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using LocalData = live_events::GeneralLiveEventLocalData<live_events::SuperBallLiveEventServerData>;

  LocalData& LiveEventData() { return DataModel.liveEventData; }
  void SetLiveEventData(LocalData value) { Set(DataModel.liveEventData, std::move(value)); }
  int CurrentWinCount() const { return DataModel.currentWinCount; }
  void SetCurrentWinCount(int value) { Set(DataModel.currentWinCount, value); }
  int HudCollectiveItemCache() const { return DataModel.hudCollectiveItemCache; }
  void SetHudCollectiveItemCache(int value) { Set(DataModel.hudCollectiveItemCache, value); }
  int HudLastSeenCollectiveItem() const { return DataModel.hudLastSeenCollectiveItem; }
  void SetHudLastSeenCollectiveItem(int value) { Set(DataModel.hudLastSeenCollectiveItem, value); }
  bool HasSeenActivationMessage() const { return DataModel.hasSeenActivationMessage; }
  void SetHasSeenActivationMessage(bool value) { Set(DataModel.hasSeenActivationMessage, value); }
};

}  // namespace tilvane::storage
