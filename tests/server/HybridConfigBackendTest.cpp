// The hybrid configuration as the game runs it: the shipped asset, the file cache and the backend's index.
#include <gtest/gtest.h>

#include "ServerTestScope.h"
#include "app/services/CacheManager.h"
#include "server/BackendRemoteConfigProvider.h"
#include "server/CacheFileConfigCacheProvider.h"
#include "server/HybridConfigManager.h"
#include "server/PaymentsConfigContainer.h"
#include "server/ShopPackagesConfigContainer.h"
#include "support/FixedKeyStore.h"

namespace tilvane::server::testing {
namespace {

class HybridConfigBackendTest : public ServerTest {
 protected:
  // Client and session are set before the manager is built, and the handler is added before
  // Initialize(), so no announcement is missed. The two ConfigContainer bindings add up rather
  // than replace each other.
  HybridConfigManager& Manager() {
    auto& c = run->container;
    c.Bind<HybridConfigsConfig>().FromInstance(configs);
    c.Bind<ConfigCacheProvider>().FromInstance(cache);
    c.Bind<RemoteConfigProvider>().To<BackendRemoteConfigProvider>().AsSingle();
    c.Bind<ConfigContainer>().To<PaymentsConfigContainer>().AsSingle();
    c.Bind<ConfigContainer>().To<ShopPackagesConfigContainer>().AsSingle();
    c.Bind<HybridConfigManager>().AsSingle();
    run->Data().Client = run->client;
    run->Data().Session = NewUser("config-reader");
    auto& manager = run->Get<HybridConfigManager>();
    manager.OnConfigsUpdated.Add([this] { ++allUpdates; });
    manager.Initialize();
    return manager;
  }
  // An unknown id gives an empty text. Its hash would not match the asset's, and the payments
  // document would then be fetched.
  std::string AssetText(const std::string& id) const {
    for (const auto& asset : configs.configs)
      if (asset->GetConfigID() == id) return asset->ToJson();
    return {};
  }
  // Stores both documents and the index that names their hashes. The payments document has no
  // segments while the shipped asset has some, so a test can tell from the record whether it was
  // fetched. The raw literals break off just inside the quotes of each hash, which is spliced in
  // between.
  void SeedIndex(const std::string& shopDocument, const std::string& paymentsHash) {
    backend->SeedServerObject("hybridConfigs", "shop_v1", shopDocument);
    backend->SeedServerObject("hybridConfigs", "payments_v1", R"({"paymentMarketSegments":[]})");
    backend->SeedServerObject(configs.backendCollection, configs.backendMainConfigKey,
                              R"({"version":1,"configs":[
        {"configId":"ShopPackages","hash":")" + HybridConfigManager::ToHash(shopDocument) +
                                  R"(","version":1,"collection":"hybridConfigs","key":"shop_v1"},
        {"configId":"PaymentsConfig","hash":")" + paymentsHash +
                                  R"(","version":1,"collection":"hybridConfigs","key":"payments_v1"}]})");
  }

  HybridConfigsConfig configs = HybridConfigsConfig::Load();
  // The cache provider is built on the files and the files on the keys, so these three must stay
  // in this order.
  tilvane::testing::FixedKeyStore keys{"asdfghjk"};
  app::CacheManager files{keys};
  CacheFileConfigCacheProvider cache{files};
  int allUpdates = 0;
};

TEST_F(HybridConfigBackendTest, AChangedDocumentIsAppliedAndCachedAndOneMatchingTheAssetIsNotFetched) {
  const std::string shop = R"({"cohortPackages":[{"type":2,"cohorts":[{"cohort":"A","packages":[{"SKU":"remote","UniqueId":"remote_coins"}]}]}]})";
  // The index carries the hash of the asset's own payments text, so only the shop document counts
  // as changed.
  SeedIndex(shop, HybridConfigManager::ToHash(AssetText("PaymentsConfig")));
  HybridConfigManager& manager = Manager();
  ASSERT_TRUE(harness.RunUntil([&] { return allUpdates > 0; }, 600));

  EXPECT_EQ(manager.GetConfig<ShopPackagesConfig>()->cohortPackages.at(0).cohorts.at(0).packages.at(0).SKU, "remote");
  EXPECT_FALSE(manager.GetConfig<PaymentsConfig>()->paymentMarketSegments.empty())
      << "the asset's record stands: its hash is the index's";
  // A second provider over the same files shows what was really stored, not what the first one may
  // hold in memory. Payments has no entry because its document was not fetched.
  CacheFileConfigCacheProvider restarted(files);
  EXPECT_EQ(restarted.GetVersion(), configs.version);
  EXPECT_EQ(restarted.GetConfigJson("ShopPackages"), shop);
  EXPECT_EQ(restarted.GetConfigHash("PaymentsConfig"), std::nullopt);
  EXPECT_EQ(allUpdates, 1);
}

}  // namespace
}  // namespace tilvane::server::testing
