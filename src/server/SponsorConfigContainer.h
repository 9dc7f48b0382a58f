// The sponsors' family: its id, asset and container. The build does not register the container; a build or
// test that offers sponsored placements does.
#pragma once
#include "server/GeneralConfigContainer.h"
#include "server/SponsorConfig.h"

namespace tilvane::server {

struct SponsorConfigId : ConfigIdContainer {
  std::string GetConfigID() const override { return "SponsorConfig"; }
};
class SponsorConfigAsset : public GeneralConfigAsset<SponsorConfig, SponsorConfigId> {};
class SponsorConfigContainer : public GeneralConfigContainer<SponsorConfig, SponsorConfigId, SponsorConfigAsset> {};

}  // namespace tilvane::server
