// The live events' remote schedules family: its id, the asset the build ships and the container the hybrid configuration fills.
#pragma once
#include "server/GeneralConfigContainer.h"
#include "server/LiveEventsRemoteConfig.h"

namespace tilvane::server {

struct LiveEventsRemoteConfigId : ConfigIdContainer {
  std::string GetConfigID() const override { return "LiveEventsRemoteConfig"; }
};
class LiveEventsRemoteConfigAsset : public GeneralConfigAsset<LiveEventsRemoteConfig, LiveEventsRemoteConfigId> {};
class LiveEventsRemoteConfigContainer : public GeneralConfigContainer<LiveEventsRemoteConfig, LiveEventsRemoteConfigId, LiveEventsRemoteConfigAsset> {};

}  // namespace tilvane::server
