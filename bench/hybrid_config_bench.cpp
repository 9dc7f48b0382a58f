// The hybrid configuration's two phases: the local one that start-up waits for (every family from the file
// cache or from the shipped asset) and a whole remote pass against the backend in this process (the index
// read, every document fetched because its hash changed, applied and cached).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/services/CacheManager.h"
#include "app/services/ICacheKeyStore.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/di/DiContainer.h"
#include "server/BackendRemoteConfigProvider.h"
#include "server/CacheFileConfigCacheProvider.h"
#include "server/HybridConfigManager.h"
#include "server/HybridConfigsConfig.h"
#include "server/LiveEventsRemoteConfigContainer.h"
#include "server/PaymentsConfigContainer.h"
#include "server/ServerData.h"
#include "server/ServerStorageManager.h"
#include "server/ShopPackagesConfigContainer.h"
#include "server/SibAppIdsConfigContainer.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

class FixedKeyStore final : public app::ICacheKeyStore {
 public:
  std::string EncryptionKey() const override { return "benchkey"; }
  void SetEncryptionKey(std::string) override {}
};

// The families of a SibApp build (the only market with all four), over one cache folder and one backend.
struct HybridSetup {
  HybridSetup() {
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    client = std::make_shared<backend::EmbeddedClient>(*embedded);
  }

  // One run's manager, Initialize'd: the local phase has run when this returns.
  struct Run {
    explicit Run(HybridSetup& setup) {
      container.Bind<server::HybridConfigsConfig>().FromInstance(setup.configs);
      container.Bind<server::ConfigCacheProvider>().FromInstance(setup.cache);
      container.Bind<server::ServerData>().AsSingle();
      container.Bind<server::ServerStorageManager>().AsSingle();
      container.Bind<server::RemoteConfigProvider>().To<server::BackendRemoteConfigProvider>().AsSingle();
      container.Bind<server::ConfigContainer>().To<server::PaymentsConfigContainer>().AsSingle();
      container.Bind<server::ConfigContainer>().To<server::ShopPackagesConfigContainer>().AsSingle();
      container.Bind<server::ConfigContainer>().To<server::SibAppIdsConfigContainer>().AsSingle();
      container.Bind<server::ConfigContainer>().To<server::LiveEventsRemoteConfigContainer>().AsSingle();
      container.Bind<server::HybridConfigManager>().AsSingle();
    }
    server::HybridConfigManager& Manager() { return container.Resolve<server::HybridConfigManager>(); }
    di::DiContainer container;
  };

  // An index whose every hash differs from the shipped records, so a pass fetches every document.
  void SeedChangedIndex() {
    std::string entries;
    for (const auto& asset : configs.configs) {
      const std::string key = asset->GetConfigID() + "_remote";
      embedded->SeedServerObject(configs.backendCollection, key, asset->ToJson());
      if (!entries.empty()) entries += ",";
      entries += R"({"configId":")" + asset->GetConfigID() + R"(","hash":"changed","version":1,"collection":")" +
                 configs.backendCollection + R"(","key":")" + key + R"("})";
    }
    embedded->SeedServerObject(configs.backendCollection, configs.backendMainConfigKey,
                               R"({"version":)" + std::to_string(configs.version) + R"(,"configs":[)" + entries + "]}");
  }

  testing::Harness harness;
  server::HybridConfigsConfig configs = server::HybridConfigsConfig::Load();
  FixedKeyStore keys;
  app::CacheManager files{keys};
  server::CacheFileConfigCacheProvider cache{files};
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::shared_ptr<backend::EmbeddedClient> client;
};

void BM_HybridLocalPhaseFromAssets(benchmark::State& state) {
  HybridSetup setup;
  for (auto _ : state) {
    state.PauseTiming();
    setup.cache.ClearCache({});
    HybridSetup::Run run(setup);
    state.ResumeTiming();
    run.Manager().Initialize();
    benchmark::DoNotOptimize(run.Manager().GetConfig<server::ShopPackagesConfig>());
  }
  state.SetLabel(std::to_string(setup.configs.configs.size()) + " families");
}

void BM_HybridLocalPhaseFromCache(benchmark::State& state) {
  HybridSetup setup;
  // Every family cached at its asset's version, as after a remote pass of an earlier run.
  setup.cache.SetVersion(setup.configs.version);
  for (const auto& asset : setup.configs.configs) {
    const std::string text = asset->ToJson();
    setup.cache.SetConfig(asset->GetConfigID(), text, server::HybridConfigManager::ToHash(text), 1);
  }
  for (auto _ : state) {
    state.PauseTiming();
    HybridSetup::Run run(setup);
    state.ResumeTiming();
    run.Manager().Initialize();
    benchmark::DoNotOptimize(run.Manager().GetConfig<server::ShopPackagesConfig>());
  }
}

void BM_HybridRemotePass(benchmark::State& state) {
  HybridSetup setup;
  setup.SeedChangedIndex();
  const backend::Session session = setup.embedded->AuthenticateCustom("bench-config-reader", "", true);
  int failures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    setup.cache.ClearCache({});
    HybridSetup::Run run(setup);
    auto& data = run.container.Resolve<server::ServerData>();
    data.Client = setup.client;
    data.Session = session;
    bool done = false;
    run.Manager().OnConfigsUpdated.Add([&] { done = true; });
    state.ResumeTiming();
    run.Manager().Initialize();
    int frames = 0;
    while (!done && frames++ < 1000) setup.harness.Frame(0.0f);
    failures += done ? 0 : 1;
  }
  if (failures > 0) state.SkipWithError("a remote pass did not finish");
}

BENCHMARK(BM_HybridLocalPhaseFromAssets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HybridLocalPhaseFromCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HybridRemotePass)->Unit(benchmark::kMicrosecond);

}  // namespace
