// The advert services' saved state: per-zone use, the cached remote network settings, the advert
// sequence's stage and the networks' capacities used today. Local only.
#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "app/services/DateTime.h"
#include "storage/AdNetworkDataModel.h"
#include "storage/AdZone.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class AdNetworkData final : public DatabaseModel<AdNetworkDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  AdZoneData& FreeLife() { return DataModel.freeLife; }
  void SetFreeLife(const AdZoneData& value) { Set(DataModel.freeLife, value); }
  AdZoneData& FreeRainbow() { return DataModel.freeRainbow; }
  void SetFreeRainbow(const AdZoneData& value) { Set(DataModel.freeRainbow, value); }
  AdZoneData& FreeGem() { return DataModel.freeGem; }
  void SetFreeGem(const AdZoneData& value) { Set(DataModel.freeGem, value); }
  AdZoneData& ExtraMove() { return DataModel.extraMove; }
  void SetExtraMove(const AdZoneData& value) { Set(DataModel.extraMove, value); }
  AdZoneData& ExtraGem() { return DataModel.extraGem; }
  void SetExtraGem(const AdZoneData& value) { Set(DataModel.extraGem, value); }
  AdZoneData& PreLevelExtraMove() { return DataModel.preLevelExtraMove; }
  void SetPreLevelExtraMove(const AdZoneData& value) { Set(DataModel.preLevelExtraMove, value); }
  AdZoneData& TaskListNative() { return DataModel.taskListNative; }
  void SetTaskListNative(const AdZoneData& value) { Set(DataModel.taskListNative, value); }
  AdZoneData& LuckyWheel() { return DataModel.luckyWheel; }
  void SetLuckyWheel(const AdZoneData& value) { Set(DataModel.luckyWheel, value); }
  AdZoneData& TaskListRewarded() { return DataModel.taskListRewarded; }
  void SetTaskListRewarded(const AdZoneData& value) { Set(DataModel.taskListRewarded, value); }
  RemoteAdNetworksConfig& RemoteAdNetworksConfigCache() { return DataModel.remoteAdNetworksConfigCache; }
  void SetRemoteAdNetworksConfigCache(RemoteAdNetworksConfig value) {
    Set(DataModel.remoteAdNetworksConfigCache, std::move(value));
  }
  bool RemoteAdNetworksConfigCacheLoaded() const { return DataModel.remoteAdNetworksConfigCacheLoaded; }
  void SetRemoteAdNetworksConfigCacheLoaded(bool value) { Set(DataModel.remoteAdNetworksConfigCacheLoaded, value); }
  int CurrentAdStage() const { return DataModel.currentAdStage; }
  void SetCurrentAdStage(int value) { Set(DataModel.currentAdStage, value); }
  int CurrentAdStageStep() const { return DataModel.currentAdStageStep; }
  void SetCurrentAdStageStep(int value) { Set(DataModel.currentAdStageStep, value); }
  // A new map built from the stored pairs; the setter refills the pairs and saves.
  std::map<AdNetwork, int> CurrentUsedAdCapacities() const { return DataModel.currentUsedAdCapacities.ToDictionary(); }
  void SetCurrentUsedAdCapacities(const std::map<AdNetwork, int>& value);
  app::DateTime LastAdStageResetDateTime() const;
  void SetLastAdStageResetDateTime(const app::DateTime& value);

  // The zone's record. None, or a value outside the enumeration, is a programming error.
  AdZoneData& GetAdZoneData(AdZone zone);
  void SetLastUsedTime(AdZoneData& record, std::int64_t value);
  void SetUsedInADayCount(AdZoneData& record, int value);
  // Starts the advert sequence afresh on the first call of each UTC day.
  void UpdateVisitedAdStagesToToday();
};

}  // namespace tilvane::storage
