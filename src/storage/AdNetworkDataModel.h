// The stored shape of the advert data: the zones' use, the last remote network settings, the advert
// sequence's stage and each network's used capacity today.
#pragma once
#include <cstdint>

#include "storage/AdNetwork.h"
#include "storage/AdZoneData.h"
#include "storage/RemoteAdNetworksConfig.h"
#include "storage/SerializableDictionary.h"

namespace tilvane::storage {

struct AdNetworkDataModel {
  AdZoneData freeLife;
  AdZoneData freeRainbow;
  AdZoneData freeGem;
  AdZoneData extraMove;
  AdZoneData extraGem;
  AdZoneData preLevelExtraMove;
  AdZoneData taskListNative;
  AdZoneData luckyWheel;
  AdZoneData taskListRewarded;
  RemoteAdNetworksConfig remoteAdNetworksConfigCache;
  bool remoteAdNetworksConfigCacheLoaded = false;
  int currentAdStage = 0;
  int currentAdStageStep = 0;
  SerializableDictionary<AdNetwork, int> currentUsedAdCapacities;
  std::int64_t lastAdStageResetDateTime = 0;  // binary date of a UTC time; 0 before the first reset

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("freeLife", self.freeLife);
    field("freeRainbow", self.freeRainbow);
    field("freeGem", self.freeGem);
    field("extraMove", self.extraMove);
    field("extraGem", self.extraGem);
    field("preLevelExtraMove", self.preLevelExtraMove);
    field("taskListNative", self.taskListNative);
    field("luckyWheel", self.luckyWheel);
    field("taskListRewarded", self.taskListRewarded);
    field("remoteAdNetworksConfigCache", self.remoteAdNetworksConfigCache);
    field("remoteAdNetworksConfigCacheLoaded", self.remoteAdNetworksConfigCacheLoaded);
    field("currentAdStage", self.currentAdStage);
    field("currentAdStageStep", self.currentAdStageStep);
    field("currentUsedAdCapacities", self.currentUsedAdCapacities);
    field("lastAdStageResetDateTime", self.lastAdStageResetDateTime);
  }
};

}  // namespace tilvane::storage
