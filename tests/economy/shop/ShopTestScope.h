// The shop's purchase path over the embedded backend, in one injection container: the player's data on a
// fresh data folder, the backend with the game's server functions and a receipt key, two signed-in players,
// the store sandbox keeping its purchases in the data folder, the shop's managers and the Google Play
// library. The screens and the features above the shop are recorded in one journal. Restart() starts the
// game anew on the same data folder and store, as after a kill.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "analytics/DesignEventEmitter.h"
#include "analytics/IDesignEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/IAPConfig.h"
#include "app/config/ShopPackage.h"
#include "app/config/StoreProducts.h"
#include "economy/shop/GooglePlayIAPManager.h"
#include "platform/json/Json.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/IAPSdkManager.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/IShopFeatureHooks.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopStateManager.h"
#include "economy/shop/SuccessfulResultState.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/services/StoreSandbox.h"
#include "server/ConfigCacheProvider.h"
#include "server/DDADataManager.h"
#include "server/HybridConfigManager.h"
#include "server/HybridConfigsConfig.h"
#include "server/PaymentsConfigContainer.h"
#include "server/RemoteConfigProvider.h"
#include "server/ServerData.h"
#include "server/ShopPackagesConfigContainer.h"
#include "server/functions/GameServerFunctions.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "support/NoConfigCache.h"
#include "support/NoRemoteConfig.h"

namespace tilvane::economy::testing {

// Drives purchases through the shop's own managers, with the backend and the store held inside the
// test process. The backend, its client and the two sessions are made once in the constructor; the
// store sandbox, the preferences, the container and the Google Play component are made by each
// Start() and, but for the sandbox and the preferences, dropped by Stop(). BuyAndWait() sends a
// purchase through the state manager and the shop manager, and its effects are read from the coins
// and from the recorders. The recorders belong to the fixture, so their entries run on across a
// Restart(). The receipt key goes to both the server functions and the sandbox, which must agree
// on it.
inline constexpr const char* kReceiptKey = "test-store-receipt-key";

// Derives both store ids from the package id: "coins_500" gives "sku_coins_500" and
// "foreign.coins_500". SandboxOptions builds its products with the same two prefixes, so change
// them together.
inline app::ShopPackage Pack(std::string id, app::PackageContentType content, std::vector<app::ShopItem> items,
                             int price, int value, int sortOrder) {
  app::ShopPackage p;
  p.packageContentType = content;
  p.SKU = "sku_" + id;
  p.foreignSku = "foreign." + id;
  // The id is moved last because the two lines above still read it; after the move its content is
  // unspecified.
  p.UniqueId = std::move(id);
  p.Items = std::move(items);
  p.Price = price;
  p.value = value;
  p.SortOrder = sortOrder;
  return p;
}

// Coin packs 500, 1,200 and 2,500 and a bundle, in the default row "A"; a cheaper 1,200-coin row for "B".
inline std::shared_ptr<server::ShopPackagesConfig> Catalogue() {
  using app::PackageContentType;
  using app::ResourceType;
  auto config = std::make_shared<server::ShopPackagesConfig>();
  // The braces leave the cohort list empty; it is filled below, once the rows are complete.
  app::ShopPackagesOfTypeCohort coins{app::PackageType::Coin, {}};
  app::ShopPackageCohort a;
  a.cohort = "A";
  a.useInDefaultCohort = true;
  // Listed as 3, 1, 2 by sort order, so a reader that trusts the list's order gets 2,500, 500,
  // 1,200 instead of 500, 1,200, 2,500.
  a.packages = {Pack("coins_2500", PackageContentType::Coin, {{ResourceType::Coin, 2500}}, 109000, 399, 3),
                Pack("coins_500", PackageContentType::Coin, {{ResourceType::Coin, 500}}, 29000, 99, 1),
                Pack("coins_1200", PackageContentType::Coin, {{ResourceType::Coin, 1200}}, 59000, 199, 2)};
  app::ShopPackageCohort b;
  b.cohort = "B";
  // The same id, and so the same two store ids, as the 1,200-coin pack of row "A", at 49000
  // instead of 59000. Looking a package up by id alone does not tell the rows apart.
  b.packages = {Pack("coins_1200", PackageContentType::Coin, {{ResourceType::Coin, 1200}}, 49000, 149, 1)};
  // The default row stands second, so taking the first row is not the same as taking the default
  // one.
  coins.cohorts = {b, a};
  app::ShopPackagesOfTypeCohort bundles{app::PackageType::Bundle, {}};
  app::ShopPackageCohort bundleRow;
  bundleRow.cohort = "A";
  bundleRow.useInDefaultCohort = true;
  // One package with three kinds of resource, which shows whether a purchase grants each item and
  // not just the coins.
  bundleRow.packages = {Pack("bundle_starter", PackageContentType::Bundle,
                             {{ResourceType::Coin, 1500}, {ResourceType::HammerBooster, 1}, {ResourceType::InfiniteLife, 60}},
                             149000, 499, 1)};
  bundles.cohorts = {bundleRow};
  app::ShopPackagesOfTypeCohort golden{app::PackageType::SeasonPassGoldenTicket, {}};
  app::ShopPackageCohort goldenRow;
  goldenRow.cohort = "A";
  goldenRow.useInDefaultCohort = true;
  // No items and no content type: the ticket itself is handed over through OnPurchaseGoldenTicket,
  // not as a resource.
  goldenRow.packages = {Pack("golden_ticket", PackageContentType::None, {}, 99000, 299, 1)};
  golden.cohorts = {goldenRow};
  config->cohortPackages = {coins, bundles, golden};
  return config;
}

// Market purchases first, the ZarinPal gateway second, for the Google Play market.
inline std::shared_ptr<server::PaymentsConfig> Payments(int marketFailedLimit = 3) {
  auto config = std::make_shared<server::PaymentsConfig>();
  // The market must match build.market, which Start() sets to the same value. The failure limit
  // passed in goes to the market method; the ZarinPal entry keeps 0.
  server::PaymentMarketConfig market{app::Market::GooglePlay,
                                     {{app::PaymentMethod::Market, 0, false, marketFailedLimit},
                                      {app::PaymentMethod::ZarinPal, 1, false, 0}}};
  config->paymentMarketSegments = {{{market}, 0, 1000}};
  return config;
}

inline services::StoreSandbox::Options SandboxOptions(const std::filesystem::path& keepFile) {
  services::StoreSandbox::Options options;
  options.receiptKey = kReceiptKey;
  // Each Start() gives the same path, which is how a new sandbox finds the purchases of the one
  // before it.
  options.keepFile = keepFile;
  options.currency = "USD";
  // Five ids give ten products, one for each of the two store ids a package has. The list repeats
  // the catalogue's ids: a package with a new id, from Catalogue or from editCatalogue, needs its
  // id here to have a product in the store.
  for (const char* id : {"coins_500", "coins_1200", "coins_2500", "bundle_starter", "golden_ticket"}) {
    // The euro price comes first and the chosen currency second, so code that takes the first
    // price shows 1.89 where 1.99 is expected.
    options.products.push_back({std::string("sku_") + id, {{"EUR", 1.89f}, {"USD", 1.99f}}});
    options.products.push_back({std::string("foreign.") + id, {{"EUR", 1.89f}, {"USD", 1.99f}}});
  }
  return options;
}

// The screens and the features above the shop, as one journal.
class RecordingShopWorld final : public IEconomyUI, public IShopFeatureHooks {
 public:
  // Closes the message within the same call, as if the player had tapped at once, so the purchase
  // does not wait for a screen. An empty callback is accepted.
  void ShowFailedPurchase(std::function<void()> onClose) override {
    journal.push_back("failed message");
    if (onClose) onClose();
  }
  void StartLoading() override { journal.push_back("loading"); }
  void FinishLoading() override { journal.push_back("loaded"); }
  void ShowPurchaseRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClaimed) override {
    journal.push_back("rewards shown");
    // The journal and the items are written before the callback runs, so whatever the claim causes
    // is journalled after "rewards shown".
    shownRewards = items;
    if (claimAtOnce) {
      if (onClaimed) onClaimed();
    } else {
      // With claimAtOnce off the purchase stays at the reward screen until the test calls
      // pendingClaim. Another reward screen replaces a claim still held, and a held claim belongs
      // to the run that made it, so call it before Restart().
      pendingClaim = std::move(onClaimed);
    }
  }
  void ShowShop(bool expanded) override { journal.push_back(expanded ? "shop expanded" : "shop collapsed"); }
  void HideShop() override { journal.push_back("shop hidden"); }
  // A question rather than an event, so it leaves no entry and the journal's order does not depend
  // on how often it is asked.
  int DoubleCoinCoefficient() override { return coinCoefficient; }
  void CheckSpecialOffer() override { journal.push_back("offer check"); }
  void OnPurchaseGoldenTicket(const app::ShopPackage& package, bool miniPass) override {
    // For the catalogue's ticket the entry reads "season pass ticket golden_ticket", or "reward
    // pass ticket golden_ticket" when miniPass is set.
    journal.push_back(std::string(miniPass ? "reward pass ticket " : "season pass ticket ") + package.UniqueId);
  }
  void RevokeFashionOffer() override { journal.push_back("fashion offer revoked"); }
  void OnOutfitPurchased(const std::string& packageId) override { journal.push_back("outfit " + packageId); }

  std::vector<std::string> journal;
  std::vector<app::ShopItem> shownRewards;
  std::function<void()> pendingClaim;
  bool claimAtOnce = true;
  int coinCoefficient = 1;
};

// The purchases reported to analytics, by package and token; every report throws while `failing`.
struct RecordingPurchaseReports final : IEconomyAnalytics {
  void Purchase(const app::ShopPackage& package, const std::string& purchaseToken) override {
    // Throws before recording, so a failed report leaves no entry in purchases. The flag can be
    // switched in the middle of a test to show that a purchase copes with the exception.
    if (failing) throw std::runtime_error("analytics is down");
    purchases.emplace_back(package.UniqueId, purchaseToken);
  }
  // Sinks are not recorded; they are here to throw like the purchase report does while failing is
  // set.
  void SinkBoosterOrPowerUp(app::ResourceType, int, bool) override {
    if (failing) throw std::runtime_error("analytics is down");
  }
  void SinkCoins(int) override {
    if (failing) throw std::runtime_error("analytics is down");
  }
  std::vector<std::pair<std::string, std::string>> purchases;
  bool failing = false;
};

// The design events the shop reports, counted.
struct CountingDesignEvents final : analytics::IDesignEventEmitter {
  void ShopOpenOnCoinBarClick() override { ++coinBarClicks; }
  void ShopOpenOnNoGem() override { ++openOnNoGem; }
  int coinBarClicks = 0;
  int openOnNoGem = 0;
};

// What the league missions were told, as text.
struct RecordingLeagueMissions final : ISquidGameMissions {
  // All the calls share one list, so a test can check their order as well as their amounts; 500
  // coins read as "coins 500".
  void CountCollectedCoins(int coins) override { log.push_back("coins " + std::to_string(coins)); }
  void CountProgressiveDiscountStep() override { log.push_back("discount step"); }
  void CountPurchase(int price) override { log.push_back("purchase " + std::to_string(price)); }
  void CountChainOfferPurchase() override { log.push_back("chain card"); }
  void CountProgressiveDiscountPurchase() override { log.push_back("discount package"); }
  void CountEndlessTreasureCard() override { log.push_back("treasure card"); }
  std::vector<std::string> log;
};

class ShopTestScope : public level::testing::PlayerDataTest {
 protected:
  ShopTestScope() {
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    options.development = true;
    // Made here and not in Start(), so accounts and whatever the server has recorded outlive a
    // Restart(), as a real server outlives the game on the device.
    backendServer = std::make_unique<backend::EmbeddedBackend>(std::move(options));
    server::GameServerFunctions::Install(*backendServer, {}, kReceiptKey);
    client = std::make_shared<backend::EmbeddedClient>(*backendServer);
    alice = backendServer->AuthenticateCustom("alice-device-0001", "alice", true);
    // Bob is never put into the game's ServerData. He is there for calls made straight to the
    // server, such as Validate() with a receipt that belongs to alice.
    bob = backendServer->AuthenticateCustom("bob-device-0002", "bob", true);
    Start();
  }
  // Stops here and not in the base class, because destroying the store object needs the engine of
  // the harness, which the base class still holds at this point.
  ~ShopTestScope() override { Stop(); }

  // The game's start: a new container over the data folder, the store read back from its keep file.
  void Start(std::shared_ptr<server::PaymentsConfig> payments = Payments()) {
    // Start() does not check for a run in progress: call Stop() first, or use Restart(), so that
    // no live container still refers to the sandbox and the preferences replaced here.
    sandbox = std::make_unique<services::StoreSandbox>(SandboxOptions(harness.DataDir() / "store.json"));
    auto catalogue = Catalogue();
    // Empty during the constructor's own Start(), so an edit set in a test body takes effect from
    // the next Restart(). Each start edits a fresh catalogue, so edits do not add up.
    if (editCatalogue) editCatalogue(*catalogue);
    shopAsset->config = std::move(catalogue);
    shopAsset->configMode = server::ConfigMode::LocalOnly;
    paymentsAsset->config = std::move(payments);
    paymentsAsset->configMode = server::ConfigMode::LocalOnly;
    configs.configs = {shopAsset, paymentsAsset};
    build.market = app::Market::GooglePlay;
    build.versionCode = 5;
    iapConfig.zarinPalBaseUrl = "https://pay.tilvane.example/zarinpal";
    // New preferences for each start, so what a test reads after Restart() was stored and is not
    // left over in memory.
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    // The DDA manager lives as long as the fixture, so it must be pointed at the new preferences
    // each time; the former ones are gone after the line above.
    ddaDataManager.SetPlayerPrefsManager(*prefs);

    context = std::make_unique<di::Context>();
    di::DiContainer& c = context->Container();
    c.Bind<app::BuildConfigs>().FromInstance(build);
    c.Bind<app::IAPConfig>().FromInstance(iapConfig);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<server::HybridConfigsConfig>().FromInstance(configs);
    c.Bind<server::ConfigCacheProvider>().FromInstance(cache);
    c.Bind<server::RemoteConfigProvider>().FromInstance(remote);
    // Two bindings of one interface, one for each configuration family. A further family needs its
    // binding here and its asset in configs.configs.
    c.Bind<server::ConfigContainer>().To<server::ShopPackagesConfigContainer>().AsSingle();
    c.Bind<server::ConfigContainer>().To<server::PaymentsConfigContainer>().AsSingle();
    c.Bind<server::ServerData>().AsSingle();
    c.Bind<server::HybridConfigManager>().AsSingle();
    c.Bind<services::StoreSandbox>().FromInstance(*sandbox);
    // One object behind both interfaces puts screen and feature events into the same journal, so
    // their order relative to each other can be checked.
    c.Bind<IEconomyUI, IShopFeatureHooks>().FromInstance(world);
    c.Bind<ShopData>().AsSingle();
    c.Bind<analytics::IDesignEventEmitter>().FromInstance(designEvents);
    c.Bind<IEconomyAnalytics>().FromInstance(purchaseReports);
    c.Bind<ISquidGameMissions>().FromInstance(leagueMissions);
    c.Bind<analytics::DesignEventEmitter>().AsSingle();
    c.BindInterfacesAndSelfTo<ShopStateManager>().AsSingle();
    c.BindInterfacesAndSelfTo<ShopManager>().AsSingle();
    c.BindInterfacesAndSelfTo<IAPManager>().AsSingle();
    c.Bind<SuccessfulResultState>().AsSingle();
    c.Bind<ResourceManager>().AsSingle();
    storeObject = &harness.Engine().CreateGameObject("GooglePlayIAP");
    // A component is created by its game object and not by the container, so it is bound as an
    // instance and has to be injected by hand.
    googlePlay = &storeObject->AddComponent<GooglePlayIAPManager>();
    c.Bind<IAPSdkManager>().FromInstance(*googlePlay);
    // Comes after the bindings, since injection resolves what the component needs from this
    // container.
    c.Inject(*googlePlay);
    auto& serverData = c.Resolve<server::ServerData>();
    serverData.Client = client;
    // The client and the session are set before the context starts, so objects that start with it
    // already find alice signed in.
    serverData.Session = alice;
    context->Start();
  }
  void Stop() {
    // Makes a second call harmless: a test may stop the game itself, and the destructor then
    // returns here.
    if (!context) return;
    context->Dispose();
    context.reset();
    // Destroyed after the container, which holds a reference to its component. The googlePlay
    // pointer leads into this object and is usable only between Start() and Stop().
    if (storeObject) harness.Engine().DestroyImmediate(*storeObject);
    storeObject = nullptr;
    // Drops work still queued by the ended run, which would otherwise continue in the next one.
    async::Scheduler::Main().Reset();
  }
  // The default argument is built anew at each call: Restart(Payments(1)) followed by Restart()
  // goes back to a failure limit of 3.
  void Restart(std::shared_ptr<server::PaymentsConfig> payments = Payments()) {
    Stop();
    Start(std::move(payments));
  }

  template <class T>
  T& Get() {
    // Resolves from the current run's container. References taken before a Restart() belong to the
    // old one, so ask again afterwards.
    return context->Container().Resolve<T>();
  }
  int Coins() { return prefs->ResourcesData->Coins(); }
  // Buys the package from the shop's page and runs frames until the purchase is over.
  bool BuyAndWait(const std::string& id) {
    Get<ShopStateManager>().OpenShopOnButtonClick();
    // False here means that the shop refused to begin, for example for an id it does not accept.
    if (!Get<ShopManager>().Purchase(id, ShopStateEntity::Default)) return false;
    // True says that the purchase has ended, not that it succeeded; read the coins or the journal
    // for the outcome. False after the wait means that it was still going at the limit of 600.
    return harness.RunUntil([this] { return !Get<ShopStateManager>().IsPurchasing(); }, 600);
  }
  std::string Validate(const backend::Session& as, const std::string& sku, const std::string& receipt) {
    // Calls the server function directly, past the shop and the store, so any player can send any
    // receipt. The payload is returned as text for the test to read.
    return backendServer->Rpc(as.AuthToken, "validatepurchase",
                              json::Dump(json::Json{{"sku", sku}, {"receipt", receipt}})).Payload;
  }

  // Changes the catalogue at every Start, for a test that needs other packages.
  std::function<void(server::ShopPackagesConfig&)> editCatalogue;
  std::unique_ptr<backend::EmbeddedBackend> backendServer;
  // Refers to the backend and is declared after it, so it is destroyed first.
  std::shared_ptr<backend::EmbeddedClient> client;
  backend::Session alice;
  backend::Session bob;
  std::unique_ptr<services::StoreSandbox> sandbox;
  // The asset objects stay the same for the whole fixture; Start() swaps the configuration inside
  // them.
  std::shared_ptr<server::ShopPackagesConfigAsset> shopAsset = std::make_shared<server::ShopPackagesConfigAsset>();
  std::shared_ptr<server::PaymentsConfigAsset> paymentsAsset = std::make_shared<server::PaymentsConfigAsset>();
  server::HybridConfigsConfig configs;
  tilvane::testing::NoConfigCache cache;
  tilvane::testing::NoRemoteConfig remote;
  app::BuildConfigs build;
  app::IAPConfig iapConfig;
  server::DDADataManager ddaDataManager;
  // Not cleared by Restart(): clear the journal first to see the entries of the second run alone.
  RecordingShopWorld world;
  CountingDesignEvents designEvents;
  RecordingPurchaseReports purchaseReports;
  RecordingLeagueMissions leagueMissions;
  // Declared after the objects bound by instance, so it could not outlive them even if Stop() had
  // not already released it.
  std::unique_ptr<di::Context> context;
  engine::GameObject* storeObject = nullptr;
  GooglePlayIAPManager* googlePlay = nullptr;
};

}  // namespace tilvane::economy::testing
