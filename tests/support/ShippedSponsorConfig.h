// The sponsors' configuration as the game ships it, with no cache and no remote source behind it: what a
// test puts in `asset->config` is what the hybrid configuration manager answers, until it puts another.
#pragma once
#include <memory>

#include "platform/di/DiContainer.h"
#include "server/ConfigCacheProvider.h"
#include "server/HybridConfigManager.h"
#include "server/HybridConfigsConfig.h"
#include "server/RemoteConfigProvider.h"
#include "server/ServerData.h"
#include "server/SponsorConfigContainer.h"
#include "support/NoConfigCache.h"
#include "support/NoRemoteConfig.h"

namespace tilvane::testing {

struct ShippedSponsorConfig {
  ShippedSponsorConfig() {
    asset->configMode = server::ConfigMode::LocalOnly;
    configs.configs = {asset};
  }
  ShippedSponsorConfig(const ShippedSponsorConfig&) = delete;
  ShippedSponsorConfig& operator=(const ShippedSponsorConfig&) = delete;

  // The hybrid configuration manager over the shipped sponsors' configuration, and what it needs.
  void Bind(di::DiContainer& c) {
    c.Bind<server::HybridConfigsConfig>().FromInstance(configs);
    c.Bind<server::ConfigCacheProvider>().FromInstance(cache);
    c.Bind<server::RemoteConfigProvider>().FromInstance(remote);
    c.Bind<server::ConfigContainer>().To<server::SponsorConfigContainer>().AsSingle();
    c.Bind<server::ServerData>().AsSingle();
    c.Bind<server::HybridConfigManager>().AsSingle();
  }

  std::shared_ptr<server::SponsorConfigAsset> asset = std::make_shared<server::SponsorConfigAsset>();
  server::HybridConfigsConfig configs;
  NoConfigCache cache;
  NoRemoteConfig remote;
};

}  // namespace tilvane::testing
