/*
 * Runs the hybrid configuration manager against an in-memory cache and a scripted remote, so that
 * each source of a record can be set up by hand. The manager first settles on the cache or the
 * asset in a local phase, then a remote pass compares hashes and fetches the documents that
 * differ. Tests set up the assets, cache and remote first, then bind the containers they want
 * through Manager(), which leaves starting to the test. Handlers meant to see the local phase must
 * be added before Initialize() or the first GetConfig(), since either one runs it. The fixture
 * records the announcements, and the fakes keep what was stored and asked for.
 */
#include "server/HybridConfigManager.h"

#include <gtest/gtest.h>

#include <map>

#include "ServerTestScope.h"
#include "server/ConfigCacheProvider.h"
#include "server/GeneralConfigContainer.h"
#include "server/RemoteConfigProvider.h"

namespace tilvane::server {

// The default of 10 is what the asset yields, so in the tests a price of 10 means the asset was
// used and another value means the cache or the remote.
struct PriceConfig : BaseConfig {
  int price = 10;
};
TILVANE_JSON_RECORD(PriceConfig) {
  // The inherited flag is mapped by name beside the price, so
  // {"allowConfigCache":false,"price":30} sets both. A document that leaves the flag out, such as
  // {"price":25}, keeps its default and is cached.
  f("allowConfigCache", r.allowConfigCache);
  f("price", r.price);
}
struct BadgeConfig : BaseConfig {
  std::string badge = "new";
};
TILVANE_JSON_RECORD(BadgeConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("badge", r.badge);
}

namespace testing {
namespace {

struct PriceId : ConfigIdContainer {
  std::string GetConfigID() const override { return "Prices"; }
};
struct BadgeId : ConfigIdContainer {
  std::string GetConfigID() const override { return "Badges"; }
};
// The digit makes this id invalid, so a container that uses it gets no record.
struct DigitId : ConfigIdContainer {
  std::string GetConfigID() const override { return "Shop1"; }
};
struct PriceAsset : GeneralConfigAsset<PriceConfig, PriceId> {};
struct BadgeAsset : GeneralConfigAsset<BadgeConfig, BadgeId> {};
struct PriceContainer : GeneralConfigContainer<PriceConfig, PriceId, PriceAsset> {};
struct BadgeContainer : GeneralConfigContainer<BadgeConfig, BadgeId, BadgeAsset> {};
struct PricingId : ConfigIdContainer {
  std::string GetConfigID() const override { return "Pricing"; }
};
// Serves the same record type and asset as PriceContainer under another id, which sets two
// containers competing for PriceConfig.
struct SecondPriceContainer : GeneralConfigContainer<PriceConfig, PricingId, PriceAsset> {};
struct DigitContainer : GeneralConfigContainer<BadgeConfig, DigitId, BadgeAsset> {};

// Keeps entries in a plain map that tests fill and inspect directly. It belongs to the fixture, so
// its entries live on across Restart() until a test clears them.
struct MemoryCache final : ConfigCacheProvider {
  struct Entry {
    std::string json, hash;
    int version;
  };
  void ClearCache(IdPredicate predicate) override {
    // A null predicate removes all entries; otherwise those whose id it accepts go.
    std::erase_if(entries, [&](const auto& e) { return !predicate || predicate(e.first); });
  }
  int GetVersion() override { return version; }
  void SetVersion(int v) override { version = v; }
  std::optional<std::string> GetConfigHash(const std::string& id) override {
    // The contains check comes first because operator[] would insert an empty entry for an unknown
    // id, and tests check that entries are absent.
    return entries.contains(id) ? std::optional(entries[id].hash) : std::nullopt;
  }
  std::optional<int> GetConfigVersion(const std::string& id) override {
    return entries.contains(id) ? std::optional(entries[id].version) : std::nullopt;
  }
  std::optional<std::string> GetConfigJson(const std::string& id) override {
    return entries.contains(id) ? std::optional(entries[id].json) : std::nullopt;
  }
  void SetConfig(const std::string& id, const std::string& json, const std::string& hash, int v) override {
    entries[id] = {json, hash, v};
  }
  void RemoveConfig(const std::string& id) override { entries.erase(id); }
  std::map<std::string, Entry> entries;
  int version = 1;
};

// Answers from maps keyed by id and version together, so a document served under version 2 is not
// found when version 3 is asked for. Hashes and documents are separate maps, which lets a test
// announce a document that can't be fetched.
struct ScriptedRemote final : RemoteConfigProvider {
  async::Task<bool> UpdateConfigData() override {
    ++indexReads;
    // Without an index version the read counts as failed, which is how a test plays an unreachable
    // index.
    co_return indexVersion.has_value();
  }
  std::optional<int> GetVersion() const override { return indexVersion; }
  std::optional<std::string> GetConfigHash(const std::string& id, int v) const override {
    const auto found = hashes.find({id, v});
    return found == hashes.end() ? std::nullopt : std::optional(found->second);
  }
  async::Task<std::optional<std::string>> GetConfigJson(std::string id, int v) override {
    // Time and id are noted before the lookup, so attempts that find nothing are counted too.
    fetchTimes.push_back(core::Time::CurrentTime());
    fetched.push_back(id);
    const auto found = documents.find({id, v});
    co_return found == documents.end() ? std::nullopt : std::optional(found->second);
  }
  // Stores the document with its true hash, as a consistent index would. Write to hashes alone to
  // announce a document that is missing.
  void Serve(const std::string& id, int v, const std::string& json) {
    documents[{id, v}] = json;
    hashes[{id, v}] = HybridConfigManager::ToHash(json);
  }
  std::optional<int> indexVersion;
  std::map<std::pair<std::string, int>, std::string> hashes, documents;
  std::vector<std::string> fetched;
  std::vector<double> fetchTimes;
  int indexReads = 0;
};

class HybridConfigTest : public ServerTest {
 protected:
  HybridConfigTest() {
    // The price asset is version 3, so cached entries and served documents must carry 3 to fit it;
    // the badge tests serve version 1. The configuration shares these asset pointers, so a mode
    // set later through price or badge reaches it.
    price->version = 3;
    configs.configs = {price, badge};
  }
  // Binds the manager over the cache, the remote and `containers`, signed in so the remote phase runs.
  template <class... Containers>
  HybridConfigManager& Manager() {
    // Bindings go into the current run's container, and those for ConfigContainer add up, so a
    // test that calls this again must call Restart() first.
    auto& c = run->container;
    c.Bind<HybridConfigsConfig>().FromInstance(configs);
    c.Bind<ConfigCacheProvider>().FromInstance(cache);
    c.Bind<RemoteConfigProvider>().FromInstance(remote);
    (c.Bind<ConfigContainer>().To<Containers>().AsSingle(), ...);
    c.Bind<HybridConfigManager>().AsSingle();
    run->Data().Session = NewUser("config-reader");
    auto& manager = run->Get<HybridConfigManager>();
    manager.OnConfigUpdated.Add([this](std::type_index type) { updates.push_back(type); });
    manager.OnConfigsUpdated.Add([this] { ++allUpdates; });
    return manager;
  }

  std::shared_ptr<PriceAsset> price = std::make_shared<PriceAsset>();
  std::shared_ptr<BadgeAsset> badge = std::make_shared<BadgeAsset>();
  HybridConfigsConfig configs;
  MemoryCache cache;
  ScriptedRemote remote;
  std::vector<std::type_index> updates;
  int allUpdates = 0;
};

TEST(HybridConfigManagerTest, HashIsTheLowerCaseSha256OfTheUtf8Text) {
  EXPECT_EQ(HybridConfigManager::ToHash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(HybridConfigManager::ToHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Non-ASCII text is hashed as its UTF-8 bytes.
  EXPECT_EQ(HybridConfigManager::ToHash("\xC3\xA9"), "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c");
}

TEST(HybridConfigManagerTest, ConfigIdsAreLettersOnly) {
  // The empty id passes because it holds no character that isn't a letter. Letters outside ASCII
  // pass as well, while a lone \xC3 is an incomplete UTF-8 sequence and fails.
  for (const char* id : {"", "Prices", "\xC3\xA9t\xC3\xA9", "\xD9\x82\xDB\x8C\xD9\x85\xD8\xAA"})
    EXPECT_TRUE(HybridConfigManager::IsConfigIdValid(id)) << id;
  for (const char* id : {"Shop1", "Shop Packages", "Shop_", "\xC3", "a-b"})
    EXPECT_FALSE(HybridConfigManager::IsConfigIdValid(id)) << id;
}

TEST_F(HybridConfigTest, TheLocalPhaseTakesTheCacheOrTheAssetByMode) {
  struct Case {
    const char* name;
    ConfigMode mode;
    std::optional<int> cachedVersion;  // of a cached {"price":99}
    std::optional<int> price;          // what GetConfig gives
    // Whether the cached entry survives the local phase; one that is not used is also removed.
    bool entryKept;
  } cases[] = {
      {"local only ignores a fitting cache", ConfigMode::LocalOnly, 3, 10, false},
      {"local and remote takes a cache of the asset's version", ConfigMode::LocalAndRemote, 3, 99, true},
      {"local and remote drops a cache of another version", ConfigMode::LocalAndRemote, 2, 10, false},
      {"local and remote without a cache takes the asset", ConfigMode::LocalAndRemote, std::nullopt, 10, false},
      {"remote only without a cache has no record", ConfigMode::RemoteOnly, std::nullopt, std::nullopt, false},
      {"remote only takes a fitting cache", ConfigMode::RemoteOnly, 3, 99, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The run is new for each case, but the cache and the asset belong to the fixture, so both are
    // set again below.
    Restart();
    cache.entries.clear();
    if (c.cachedVersion) cache.SetConfig("Prices", R"({"price":99})", "h", *c.cachedVersion);
    price->configMode = c.mode;
    auto& manager = Manager<PriceContainer>();
    int initialized = 0;
    manager.OnInitialized.Add([&] { ++initialized; });
    // No Initialize() has been called yet: asking for a record runs the local phase by itself, and
    // the later Initialize() must not repeat it.
    const auto record = manager.GetConfig<PriceConfig>();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(record ? std::optional(record->price) : std::nullopt, c.price);
    EXPECT_EQ(cache.entries.contains("Prices"), c.entryKept);
    manager.Initialize();
    EXPECT_EQ(initialized, 1) << "the local phase runs once";
  }
}

TEST_F(HybridConfigTest, ContainersAreMappedByRecordTypeWithLetterIds) {
  // Version 3 fits the shared price asset, so the entry is taken. It is stored under "Pricing",
  // which only the second container asks for.
  cache.SetConfig("Pricing", R"({"price":77})", "h", 3);
  auto& manager = Manager<PriceContainer, DigitContainer, SecondPriceContainer>();
  ASSERT_TRUE(manager.GetConfig<PriceConfig>());
  // Of two containers of one record type the later serves the record: its own cache entry, not the asset.
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 77);
  EXPECT_EQ(manager.GetConfig<BadgeConfig>(), nullptr) << "\"Shop1\" is no config id";
}

TEST_F(HybridConfigTest, ACacheOfAnotherGenerationIsClearedWhole) {
  cache.version = 7;
  // The entry's own version 3 fits the asset, so it can only be dropped because the cache as a
  // whole is of generation 7. The cache is then marked with the configuration's generation, 1.
  cache.SetConfig("Prices", R"({"price":99})", "h", 3);
  auto& manager = Manager<PriceContainer>();
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 10);
  EXPECT_TRUE(cache.entries.empty());
  EXPECT_EQ(cache.version, 1);
}

TEST_F(HybridConfigTest, TheRemotePassFetchesChangedDocumentsAndAnnouncesThem) {
  badge->configMode = ConfigMode::RemoteOnly;
  remote.indexVersion = 1;
  remote.Serve("Prices", 3, R"({"price":25})");
  remote.Serve("Badges", 1, R"({"badge":"hot"})");
  auto& manager = Manager<PriceContainer, BadgeContainer>();
  // What the game sees when the local phase is done, before the backend answers.
  std::shared_ptr<const PriceConfig> before;
  std::shared_ptr<const BadgeConfig> badgeBefore;
  // Reading inside the handler catches the records between the two phases. The price record held
  // here still says 10 after the update to 25, because an update puts a new record in place and
  // doesn't write into the old one.
  manager.OnInitialized.Add([&] {
    before = manager.GetConfig<PriceConfig>();
    badgeBefore = manager.GetConfig<BadgeConfig>();
  });
  manager.Initialize();
  harness.RunFor(0.5);
  EXPECT_EQ(badgeBefore, nullptr);
  EXPECT_EQ(before->price, 10) << "a kept record keeps its values";
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 25);
  EXPECT_EQ(manager.GetConfig<BadgeConfig>()->badge, "hot");
  // Updates are announced in the order in which the containers were bound, followed by a single
  // announcement for the whole pass.
  EXPECT_EQ(updates, (std::vector<std::type_index>{typeid(PriceConfig), typeid(BadgeConfig)}));
  EXPECT_EQ(allUpdates, 1);
  EXPECT_EQ(cache.entries.at("Prices").json, R"({"price":25})");
  EXPECT_EQ(cache.entries.at("Prices").version, 3);
}

TEST_F(HybridConfigTest, AnIndexOfAnotherGenerationChangesNothing) {
  remote.indexVersion = 2;
  remote.Serve("Prices", 3, R"({"price":25})");
  auto& manager = Manager<PriceContainer>();
  harness.RunFor(0.5);
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 10);
  EXPECT_TRUE(remote.fetched.empty());
  EXPECT_TRUE(updates.empty());
  EXPECT_EQ(allUpdates, 0);
}

TEST_F(HybridConfigTest, ARemoteHashOfTheAssetsOwnTextIsFetchedOnlyForRemoteOnly) {
  // The cache is not cleared between the modes. LocalAndRemote comes first and fetches nothing, so
  // RemoteOnly still starts without an entry.
  for (ConfigMode mode : {ConfigMode::LocalAndRemote, ConfigMode::RemoteOnly}) {
    Restart();
    remote = {};
    remote.indexVersion = 1;
    // Serving the asset's own text makes the remote hash equal to the asset's. That settles it for
    // LocalAndRemote, but RemoteOnly doesn't use the asset and must fetch the text once.
    remote.Serve("Prices", 3, price->ToJson());
    price->configMode = mode;
    auto& manager = Manager<PriceContainer>();
    manager.Initialize();
    harness.RunFor(0.5);
    EXPECT_EQ(remote.fetched.size(), mode == ConfigMode::RemoteOnly ? 1u : 0u);
    ASSERT_TRUE(manager.GetConfig<PriceConfig>());
  }
}

TEST_F(HybridConfigTest, ADocumentThatForbidsCachingIsAppliedAndItsEntryDropped) {
  // The entry fits by version, so the local phase takes 12, but its hash "old" differs from the
  // served one and the document is fetched.
  cache.SetConfig("Prices", R"({"price":12})", "old", 3);
  remote.indexVersion = 1;
  remote.Serve("Prices", 3, R"({"allowConfigCache":false,"price":30})");
  auto& manager = Manager<PriceContainer>();
  int cachedPrice = 0;
  manager.OnInitialized.Add([&] { cachedPrice = manager.GetConfig<PriceConfig>()->price; });
  manager.Initialize();
  harness.RunFor(0.5);
  EXPECT_EQ(cachedPrice, 12);
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 30);
  EXPECT_FALSE(cache.entries.contains("Prices"));
}

TEST_F(HybridConfigTest, AMissingDocumentIsTriedAgainAfterThePauseThenTheRecordStays) {
  configs.remoteConfigFetchRetries = 2;
  configs.remoteConfigFetchRetryDelay = 1.5f;
  remote.indexVersion = 1;
  // Only the hash is announced, so each fetch comes back empty. Two retries after the first
  // attempt give three fetches, about 0, 1.5 and 3 seconds in, which fit in the 5 seconds run.
  remote.hashes[{"Prices", 3}] = "abc";
  auto& manager = Manager<PriceContainer>();
  manager.Initialize();
  harness.RunFor(5);
  ASSERT_EQ(remote.fetchTimes.size(), 3u);
  EXPECT_NEAR(remote.fetchTimes[1] - remote.fetchTimes[0], 1.5, 0.05);
  EXPECT_NEAR(remote.fetchTimes[2] - remote.fetchTimes[1], 1.5, 0.05);
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 10);
  EXPECT_TRUE(updates.empty());
}

TEST_F(HybridConfigTest, ABadDocumentKeepsTheRecordAndAThrowingHandlerStopsNothing) {
  remote.indexVersion = 1;
  // A text where a number belongs makes the document unreadable as a PriceConfig. It must be
  // neither applied, cached nor announced, while the badge document of the same pass goes through.
  remote.Serve("Prices", 3, R"({"price":"cheap"})");
  remote.Serve("Badges", 1, R"({"badge":"hot"})");
  auto& manager = Manager<PriceContainer, BadgeContainer>();
  manager.OnInitialized.Add([] { throw std::runtime_error("handler fault"); });
  manager.OnConfigUpdated.Add([](std::type_index) { throw std::runtime_error("handler fault"); });
  manager.Initialize();
  harness.RunFor(0.5);
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 10);
  EXPECT_FALSE(cache.entries.contains("Prices"));
  EXPECT_EQ(manager.GetConfig<BadgeConfig>()->badge, "hot");
  EXPECT_EQ(updates, (std::vector<std::type_index>{typeid(BadgeConfig)}));
  EXPECT_EQ(allUpdates, 1);
}

TEST_F(HybridConfigTest, AFailedIndexReadIsTriedAgainThenTheLocalValuesStay) {
  // The remote has no index version, so each read fails: one attempt and two retries make three.
  // The pause keeps its default, and the 5 seconds must cover two of them.
  configs.remoteConfigFetchRetries = 2;
  auto& manager = Manager<PriceContainer>();
  manager.Initialize();
  harness.RunFor(5);
  EXPECT_EQ(remote.indexReads, 3);
  EXPECT_EQ(manager.GetConfig<PriceConfig>()->price, 10);
}

}  // namespace
}  // namespace testing
}  // namespace tilvane::server
