/*
 * Checks how the provider reads an index from backend storage and then fetches the documents it
 * names. UpdateConfigData loads the index; versions and hashes are answered from it at once, while
 * GetConfigJson is a task that reads the named document. A read that fails must leave the earlier
 * index in use.
 */
#include "server/BackendRemoteConfigProvider.h"

#include <gtest/gtest.h>

#include "ServerTestScope.h"
#include "server/HybridConfigsConfig.h"
#include "server/NakamaRemoteConfigProvider.h"

namespace tilvane::server::testing {
namespace {

// Holds one id under two versions and one pair of id and version twice, so that lookups by both
// parts and the handling of repeats can be told apart by the hashes.
constexpr const char* kIndex = R"({"version":2,"configs":[
  {"configId":"ShopPackages","hash":"h3","version":3,"collection":"hybrid","key":"shop_v3"},
  {"configId":"ShopPackages","hash":"h4","version":4,"collection":"hybrid","key":"shop_v4"},
  {"configId":"PaymentsConfig","hash":"old","version":4,"collection":"hybrid","key":"pay"},
  {"configId":"PaymentsConfig","hash":"p4","version":4,"collection":"hybrid","key":"pay"},
  {"configId":"SibAppIds","hash":"s4","version":4,"collection":"hybrid","key":""}]})";

class BackendRemoteConfigProviderTest : public ServerTest {
 protected:
  // The provider member already exists when this body runs, so it must see settings that are
  // filled in or changed after its construction. The tests that swap the index key rely on that
  // too.
  BackendRemoteConfigProviderTest() {
    configs.backendCollection = "hybrid";
    configs.backendMainConfigKey = "main";
    configs.version = 2;
    Data().Client = run->client;
    Connect();
  }
  ServerData& Data() { return run->Data(); }
  void Connect() { Data().Session = NewUser("player-one"); }

  template <class T>
  T Await(async::Task<T> task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 600));
    return task.Result();
  }

  // Must stay above provider, which is constructed from it.
  HybridConfigsConfig configs;
  NakamaRemoteConfigProvider provider{configs, run->Get<ServerStorageManager>(), Data()};
};

TEST_F(BackendRemoteConfigProviderTest, ReadsTheIndexByIdAndVersionAndFetchesTheNamedDocuments) {
  backend->SeedServerObject("hybrid", "main", kIndex);
  backend->SeedServerObject("hybrid", "shop_v3", R"({"for":3})");
  backend->SeedServerObject("hybrid", "shop_v4", R"({"for":4})");
  ASSERT_TRUE(Await(provider.UpdateConfigData()));

  EXPECT_EQ(provider.GetVersion(), 2);
  EXPECT_EQ(provider.GetConfigHash("ShopPackages", 4), "h4");
  // The "for" number in the document shows that version 4 led to shop_v4 and not to shop_v3.
  EXPECT_EQ(Await(provider.GetConfigJson("ShopPackages", 4)), R"({"for":4})");
  EXPECT_EQ(provider.GetConfigHash("PaymentsConfig", 4), "p4") << "a repeated pair replaces the earlier entry";
  EXPECT_EQ(provider.GetConfigHash("ShopPackages", 5), std::nullopt);
  EXPECT_EQ(Await(provider.GetConfigJson("ShopPackages", 5)), std::nullopt);
  EXPECT_EQ(Await(provider.GetConfigJson("SibAppIds", 4)), std::nullopt) << "an entry without a key";
  EXPECT_EQ(Await(provider.GetConfigJson("PaymentsConfig", 4)), std::nullopt) << "its document is missing";
}

TEST_F(BackendRemoteConfigProviderTest, AFailedReadKeepsTheIndexReadBefore) {
  backend->SeedServerObject("hybrid", "main", kIndex);
  ASSERT_TRUE(Await(provider.UpdateConfigData()));

  struct Case {
    const char* name;
    const char* index;  // null: the key is not configured; the backend holds only JSON objects
  } cases[] = {
      {"wrong type", R"({"version":"2","configs":[]})"},
      {"wrong entry type", R"({"version":3,"configs":[{"configId":5}]})"},
      {"no index configured", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.index) backend->SeedServerObject("hybrid", "main", c.index);
    configs.backendMainConfigKey = c.index ? "main" : "";
    EXPECT_FALSE(Await(provider.UpdateConfigData()));
    EXPECT_EQ(provider.GetVersion(), 2);
    EXPECT_EQ(provider.GetConfigHash("ShopPackages", 3), "h3");
  }
  // Here a key is configured but no document is stored under it, which counts as a failed read as
  // well.
  configs.backendMainConfigKey = "absent";
  EXPECT_FALSE(Await(provider.UpdateConfigData()));
  EXPECT_EQ(provider.GetConfigHash("ShopPackages", 3), "h3");
}

TEST_F(BackendRemoteConfigProviderTest, WaitsForTheConnectionBeforeReading) {
  backend->SeedServerObject("hybrid", "main", kIndex);
  // Without a session the read stays pending instead of failing, and it completes once Connect
  // supplies one.
  Data().Session.reset();
  auto read = provider.UpdateConfigData();
  harness.RunFor(5);
  EXPECT_FALSE(read.IsCompleted());
  Connect();
  EXPECT_TRUE(Await(std::move(read)));
}

}  // namespace
}  // namespace tilvane::server::testing
