// The purchase path end to end over the embedded backend: the store sandbox, the receipt check, the grant.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "economy/shop/ShopTestScope.h"
#include "platform/backend/BackendFaults.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/AnalyticsData.h"
#include "storage/DatabaseModelBase.h"
#include "storage/DDAContextData.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using services::StoreSandbox;
using testing::ShopTestScope;

// The hooks and the fakes write to one shared journal, so a test can compare the order of steps
// that different objects take.
class PurchaseTest : public ShopTestScope {
 protected:
  PurchaseTest() {
    // The first hook notes the coins at the moment it runs. An entry with the old balance proves
    // that the goods had not been given yet.
    auto& data = Get<ShopData>();
    data.OnBeforeRewardGivePurchase.Add([this] { world.journal.push_back("before goods, coins " + std::to_string(Coins())); });
    data.OnPostRewardGivePurchase.Add([this](const app::ShopPackage& package, bool doubled) {
      world.journal.push_back("after goods " + package.UniqueId + (doubled ? " doubled" : ""));
    });
    prefs->ResourcesData->SetCoins(100);
  }
  // Looks for the entry anywhere in the journal, whatever its position or number; tests that care
  // about order compare the whole journal.
  bool JournalHas(const std::string& entry) const {
    return std::ranges::find(world.journal, entry) != world.journal.end();
  }
  // Store files are read and written in binary mode, so a copy goes back byte for byte. A file
  // that cannot be opened reads as an empty string.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // An accepted receipt has an empty code, so a reply that cannot be parsed gives "?" and cannot
  // pass for an acceptance.
  std::string Code(const std::string& reply) {
    const auto parsed = json::Parse(reply);
    return parsed ? json::GetString(*parsed, "code") : "?";
  }
};

TEST_F(PurchaseTest, ACompletedPurchaseGivesTheValidatedPackOnceWithItsEventsInOrder) {
  ASSERT_TRUE(BuyAndWait("coins_1200"));
  EXPECT_EQ(Coins(), 1300);
  // The whole journal is compared, so an extra, missing or swapped step fails. "before goods,
  // coins 100" comes ahead of "rewards shown" and still has the starting balance.
  const std::vector<std::string> expected = {"shop collapsed", "loading", "loaded", "before goods, coins 100",
                                             "rewards shown", "after goods coins_1200", "shop collapsed"};
  EXPECT_EQ(world.journal, expected);
  EXPECT_EQ(world.shownRewards, (std::vector<app::ShopItem>{{app::ResourceType::Coin, 1200}}));
  EXPECT_TRUE(sandbox->UnconsumedPurchases().empty()) << "consumed after the grant";
  EXPECT_EQ(Get<ShopStateManager>().CurrentState(), ShopStateEntity::Default) << "back where it was bought";
  EXPECT_FALSE(Get<ShopData>().PackageToBuy.has_value());

  const storage::AnalyticsData& figures = *prefs->AnalyticsData;
  EXPECT_TRUE(figures.IsFirstPurchaseDone());
  EXPECT_EQ(figures.UserPurchaseFrequency(), 1);
  EXPECT_EQ(figures.UserPurchaseAmount(), 59000);
  EXPECT_EQ(figures.PurchaseValue(), 199);
  // The level's revenue takes the same amount as the purchase total above, 59000, and not the
  // PurchaseValue of 199.
  EXPECT_EQ(ddaDataManager.GetContextData(app::CoreLevelContext::Main).levelRevenue, 59000);

  Restart();
  // A start does not grant instantly, so some frames run first; checking the coins at once could
  // miss a second grant.
  harness.RunFrames(30);
  EXPECT_EQ(Coins(), 1300) << "a restart grants nothing more";
}

// Each validated purchase is reported once, with its token, before the first purchase is marked done; a
// report that fails stops neither the goods nor the figures.
TEST_F(PurchaseTest, AValidatedPurchaseIsReportedOnceAndAFailingReportStopsNothing) {
  ASSERT_TRUE(BuyAndWait("coins_500"));
  ASSERT_EQ(purchaseReports.purchases.size(), 1u);
  EXPECT_EQ(purchaseReports.purchases[0].first, "coins_500");
  EXPECT_FALSE(purchaseReports.purchases[0].second.empty());
  // The token reported is the very one kept as granted, which ties the report to the record that
  // prevents a second grant.
  EXPECT_TRUE(prefs->ResourcesData->IsPurchaseGranted(purchaseReports.purchases[0].second));

  // The cancel comes after a good purchase, so the count of 1 has to stay as it is; a count of 0
  // could also mean that nothing is ever reported.
  sandbox->SetOutcome(StoreSandbox::Outcome::Cancel);
  ASSERT_TRUE(BuyAndWait("coins_500"));
  EXPECT_EQ(purchaseReports.purchases.size(), 1u) << "a cancelled purchase is not reported";

  sandbox->SetOutcome(StoreSandbox::Outcome::Complete);
  purchaseReports.failing = true;
  ASSERT_TRUE(BuyAndWait("coins_1200"));
  EXPECT_EQ(Coins(), 100 + 500 + 1200);
  EXPECT_TRUE(JournalHas("after goods coins_1200"));
  EXPECT_TRUE(sandbox->UnconsumedPurchases().empty());
  // Two purchases count: the first and the one whose report failed. The cancelled one between them
  // adds nothing.
  EXPECT_EQ(prefs->AnalyticsData->UserPurchaseFrequency(), 2);
}

TEST_F(PurchaseTest, CancelledFailedAndPendingPurchasesGiveNothing) {
  struct Case {
    const char* name;
    StoreSandbox::Outcome outcome;
    bool toldOfFailure;
    // It is 0 for the pending row as well: the store does not list a purchase as unconsumed until
    // its payment has completed.
    std::size_t keptByStore;
  };
  const Case cases[] = {{"cancel", StoreSandbox::Outcome::Cancel, false, 0},
                        {"fail", StoreSandbox::Outcome::Fail, true, 0},
                        {"pending", StoreSandbox::Outcome::Pending, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal search ignores position, so an entry left from the row before would be found as
    // if it belonged to this one.
    world.journal.clear();
    sandbox->SetOutcome(c.outcome);
    // A true result means that the purchase ran to its end, not that it succeeded: cancelled,
    // failed and pending ones return true as well.
    ASSERT_TRUE(BuyAndWait("coins_1200"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(JournalHas("failed message"), c.toldOfFailure);
    EXPECT_FALSE(JournalHas("rewards shown"));
    EXPECT_EQ(sandbox->UnconsumedPurchases().size(), c.keptByStore);
    EXPECT_EQ(Get<ShopStateManager>().CurrentState(), ShopStateEntity::Default);
  }
  EXPECT_EQ(prefs->AnalyticsData->UserPurchaseFrequency(), 0);

  // The pending purchase completes with the store later; the next start grants it.
  sandbox->ResolvePending(StoreSandbox::Outcome::Complete);
  // Completing the payment moves the purchase among the unconsumed ones, where the restarted game
  // finds it and raises the coins from 100 to 1300.
  ASSERT_EQ(sandbox->UnconsumedPurchases().size(), 1u);
  Restart();
  ASSERT_TRUE(harness.RunUntil([this] { return Coins() == 1300; }, 600));
  EXPECT_TRUE(sandbox->UnconsumedPurchases().empty());
}

TEST_F(PurchaseTest, TheBackendRefusesForgedForeignAndReusedReceipts) {
  std::optional<StoreSandbox::Purchase> bought;
  // Buying straight from the sandbox goes round the game, so nothing but the calls below sends
  // this receipt to the server. The callback must have run by the next line.
  sandbox->Buy("sku_coins_1200", alice.UserId, [&](StoreSandbox::Outcome, std::optional<StoreSandbox::Purchase> p) { bought = p; });
  ASSERT_TRUE(bought);
  std::string altered = bought->receipt;
  // The new character depends on the old one, so the receipt is sure to change even when it
  // already ends in 'A'.
  altered.back() = altered.back() == 'A' ? 'B' : 'A';  // one byte of the signature
  StoreSandbox::Purchase forBob = *bought;
  // This keeps the token and changes the account. Signed with the right key further down, it is a
  // well-formed receipt whose token has already been used.
  forBob.accountId = bob.UserId;

  struct Case {
    const char* name;
    const backend::Session* as;
    std::string sku;
    std::string receipt;
    std::string code;  // empty: accepted
  };
  // The order matters. The first four rows are refused and must not use up the token, or the
  // genuine receipt after them would fail. Once that one is accepted, the next two rows meet a
  // used token, for the same user and for another one. The last row sends no receipt at all.
  const std::vector<Case> cases = {
      {"an altered signature byte", &alice, "sku_coins_1200", altered, "3"},
      {"signed with another key", &alice, "sku_coins_1200", StoreSandbox::SignReceipt(*bought, "other-key"), "3"},
      {"another product", &alice, "sku_coins_2500", bought->receipt, "4"},
      {"another user's token", &bob, "sku_coins_1200", bought->receipt, "5"},
      {"the genuine receipt", &alice, "sku_coins_1200", bought->receipt, ""},
      {"the same token again", &alice, "sku_coins_1200", bought->receipt, "6"},
      {"its token re-signed for another user", &bob, "sku_coins_1200", StoreSandbox::SignReceipt(forBob, testing::kReceiptKey), "6"},
      {"no receipt", &alice, "sku_coins_1200", "", "1"},
  };
  for (const Case& c : cases) {
    const std::string reply = Validate(*c.as, c.sku, c.receipt);
    const auto parsed = json::Parse(reply);
    ASSERT_TRUE(parsed) << c.name;
    // Success and code have to agree: success is true exactly when the code is empty.
    EXPECT_EQ(json::GetBool(*parsed, "success"), c.code.empty()) << c.name << ": " << reply;
    EXPECT_EQ(json::GetString(*parsed, "code"), c.code) << c.name;
  }
}

// A receipt sent several times at once (a replaying client, a retry racing its first try): the server keeps
// the token for exactly one of them.
TEST_F(PurchaseTest, OneReceiptCheckedManyTimesAtOnceIsAcceptedOnce) {
  std::optional<StoreSandbox::Purchase> bought;
  sandbox->Buy("sku_coins_1200", alice.UserId, [&](StoreSandbox::Outcome, std::optional<StoreSandbox::Purchase> p) { bought = p; });
  ASSERT_TRUE(bought);
  constexpr int kTries = 8;
  // The slots exist before any thread starts and each thread writes its own, since i is captured
  // by value. No lock is needed, as the vector never grows meanwhile.
  std::vector<std::string> codes(kTries);
  std::vector<std::thread> tries;
  for (int i = 0; i < kTries; ++i)
    tries.emplace_back([&, i] { codes[i] = Code(Validate(alice, "sku_coins_1200", bought->receipt)); });
  // The threads hold references to codes and bought, so they must all have ended before the
  // results are read or those locals go away.
  for (std::thread& t : tries) t.join();
  // One empty code and seven of "6" make up all eight tries, so none may end with another error or
  // an unreadable reply.
  EXPECT_EQ(std::ranges::count(codes, ""), 1) << "accepted once";
  EXPECT_EQ(std::ranges::count(codes, "6"), kTries - 1) << "the others: already used";
}

TEST_F(PurchaseTest, AGameKilledAfterTheCheckGrantsOnceOnItsNextStart) {
  // The store took the payment and the server accepted the receipt; the game died before giving the goods.
  std::optional<StoreSandbox::Purchase> bought;
  sandbox->Buy("sku_coins_1200", alice.UserId, [&](StoreSandbox::Outcome, std::optional<StoreSandbox::Purchase> p) { bought = p; });
  ASSERT_TRUE(bought);
  // Calling the check by hand leaves things as a crash would: the server has kept the token, the
  // store still lists the purchase and the player has no goods. The restart must give them
  // although the token is already used.
  ASSERT_EQ(Code(Validate(alice, bought->sku, bought->receipt)), "");
  Restart();
  ASSERT_TRUE(harness.RunUntil([this] { return Coins() == 1300; }, 600));
  EXPECT_TRUE(JournalHas("rewards shown"));
  EXPECT_TRUE(sandbox->UnconsumedPurchases().empty());

  // Killed after the grant was saved but before the store consumed it: the kept token stops a second grant.
  std::optional<StoreSandbox::Purchase> second;
  sandbox->Buy("sku_coins_500", alice.UserId, [&](StoreSandbox::Outcome, std::optional<StoreSandbox::Purchase> p) { second = p; });
  ASSERT_TRUE(second);
  const std::filesystem::path keepFile = harness.DataDir() / "store.json";
  // The copy is taken while the second purchase is still unconsumed. Putting it back later undoes
  // the consume but not the grant saved on the device.
  const std::string storeBefore = ReadFile(keepFile);
  Restart();
  // 1300 from the first part plus 500 makes 1800.
  ASSERT_TRUE(harness.RunUntil([this] { return Coins() == 1800; }, 600));
  // The game is stopped before its store file is replaced, and the next start then reads the old
  // contents.
  Stop();
  WriteFile(keepFile, storeBefore);  // the consume never reached the store
  // Makes sure that the restored file really lists the purchase. Without it, the wait below would
  // be met at once by an empty store and prove nothing.
  ASSERT_NE(storeBefore.find(second->purchaseToken), std::string::npos);
  Start();
  // The coins already stand at 1800, so waiting for them would show nothing; the consume is what
  // tells that the purchase was handled.
  ASSERT_TRUE(harness.RunUntil([this] { return sandbox->UnconsumedPurchases().empty(); }, 600));
  EXPECT_EQ(Coins(), 1800) << "consumed, not granted again";
}

// The game dies after any number of saves of a purchase: nothing it would have written later reaches the
// device, nor the store's consume. The next start gives the bundle's goods exactly once, all of them together.
TEST_F(PurchaseTest, AGameKilledAtAnySaveOfAPurchaseGivesItsGoodsExactlyOnce) {
  const std::filesystem::path keepFile = harness.DataDir() / "store.json";
  int coins = Coins();
  int hammers = prefs->ResourcesData->HammerBoosterCount();
  int kills = 0;
  // The gate is static and its function refers to locals of the loop. A failed ASSERT leaves the
  // test early, and this destructor then removes the gate before other code saves through it.
  struct OpenGateAtEnd {
    ~OpenGateAtEnd() { storage::DatabaseModelBase::SetSaveGate({}); }
  } openGateAtEnd;
  // The loop has no fixed end: each round lets one more save through, and the first purchase with
  // no save refused ends it. New saves added to the purchase path are covered without a change
  // here.
  for (int survived = 0;; ++survived) {
    SCOPED_TRACE("killed after " + std::to_string(survived) + " saves");
    int saves = 0;
    bool killed = false;
    std::string storeAtKill;
    // With survived at 2 the first two saves pass. The third is refused and marks the kill, and
    // from then on everything is refused, whatever the count.
    storage::DatabaseModelBase::SetSaveGate([&](const storage::DatabaseModelBase&) {
      if (!killed && saves++ < survived) return true;
      // The store's file is copied at the first refusal and not again, so a consume made after
      // that moment is missing from the copy.
      if (!killed) storeAtKill = ReadFile(keepFile);
      killed = true;
      return false;
    });
    // The purchase still runs to its end in memory; it is the refused saves that make it a killed
    // one.
    ASSERT_TRUE(BuyAndWait("bundle_starter"));
    if (!killed) {
      storage::DatabaseModelBase::SetSaveGate({});
      EXPECT_EQ(Coins(), coins + 1500) << "the purchase without a kill";
      break;
    }
    ++kills;
    Stop();  // still dead: what the game saves as it ends is lost as well
    // The gate opens after the dead game has stopped and before the new one starts, so the new
    // run's saves are kept.
    storage::DatabaseModelBase::SetSaveGate({});
    WriteFile(keepFile, storeAtKill);
    Start();
    ASSERT_TRUE(harness.RunUntil([this] { return sandbox->UnconsumedPurchases().empty(); }, 1200));
    // The consume may not be the last step, so more frames run to let a second grant show itself.
    harness.RunFrames(30);
    // The store took the payment before the game's first save, so the goods are always due.
    coins += 1500;
    ++hammers;
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(prefs->ResourcesData->HammerBoosterCount(), hammers) << "the goods go together";
    // The next round starts from the real balances, so one wrong round does not make all the later
    // ones fail too.
    coins = Coins();
    hammers = prefs->ResourcesData->HammerBoosterCount();
  }
  // If the gate were not consulted, the first round would end as a plain purchase and the test
  // would pass without a single kill.
  EXPECT_GE(kills, 2) << "the purchase saves at least twice";
}

TEST_F(PurchaseTest, AnUnreadableBackendReplyLeavesThePurchaseWithTheStore) {
  // One reply is not JSON and the other two each lack a field, code or success. A success without
  // its code is not enough to give goods.
  for (const char* reply : {"not json", R"({"success":true})", R"({"code":"3"})"}) {
    SCOPED_TRACE(reply);
    client->Faults().ReplyWith("rpc/validatepurchase", reply);
    ASSERT_TRUE(BuyAndWait("coins_1200"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(JournalHas("failed message")) << "pending, not failed";
  }
  // One purchase for each of the three replies: none was consumed, though the player may already
  // have paid.
  EXPECT_EQ(sandbox->UnconsumedPurchases().size(), 3u);
  // The fault has to go before the restart, or the new checks would get the same unreadable reply.
  // Then all three are granted: 100 + 3 x 1200 = 3700.
  client->Faults().ClearAll();
  Restart();
  ASSERT_TRUE(harness.RunUntil([this] { return Coins() == 100 + 3 * 1200; }, 1200));
  EXPECT_TRUE(sandbox->UnconsumedPurchases().empty());
}

TEST_F(PurchaseTest, CoinPacksAreDoubledDuringTheEventAndGoldenTicketsGoToTheirPass) {
  world.coinCoefficient = 2;
  ASSERT_TRUE(BuyAndWait("coins_500"));
  // 100 + 2 x 500 = 1100. The bundle's 1500 coins are then added once, giving 2600, although the
  // coefficient is still 2.
  EXPECT_EQ(Coins(), 1100);
  EXPECT_TRUE(JournalHas("after goods coins_500 doubled"));
  ASSERT_TRUE(BuyAndWait("bundle_starter"));
  EXPECT_EQ(Coins(), 2600) << "bundles are not doubled";
  ASSERT_TRUE(BuyAndWait("golden_ticket"));
  EXPECT_TRUE(JournalHas("season pass ticket golden_ticket"));
  EXPECT_TRUE(Get<ShopData>().IsSeasonPassPurchase);
  EXPECT_EQ(world.shownRewards, (std::vector<app::ShopItem>{{app::ResourceType::SeasonPassGoldenTicket, 1}}));
}

TEST_F(PurchaseTest, TheLeagueMissionsCountEachPurchaseAtItsPriceAndAProgressiveDiscountPackageAsWell) {
  editCatalogue = [](server::ShopPackagesConfig& config) {
    // Turning the bundles into progressive discount packages lets bundle_starter serve for this
    // case. The restart below is what makes the game load the edited catalogue.
    for (auto& group : config.cohortPackages)
      if (group.type == app::PackageType::Bundle) group.type = app::PackageType::ProgressiveDiscountedPackage;
  };
  Restart();
  ASSERT_TRUE(BuyAndWait("coins_500"));
  ASSERT_TRUE(BuyAndWait("bundle_starter"));
  // The discount entry comes after the price of the same purchase and does not replace it;
  // coins_500 leaves its price alone.
  EXPECT_EQ(leagueMissions.log, (std::vector<std::string>{"purchase 29000", "purchase 149000", "discount package"}));
}

TEST_F(PurchaseTest, OnePurchaseAtATime) {
  // The claim is held back, which keeps the purchase open at the point where its goods are being
  // given.
  world.claimAtOnce = false;
  Get<ShopStateManager>().OpenShopOnButtonClick();
  // The result tells whether a purchase was started, not whether it was paid.
  ASSERT_TRUE(Get<ShopManager>().Purchase("coins_500", ShopStateEntity::Default));
  EXPECT_FALSE(Get<ShopManager>().Purchase("coins_1200", ShopStateEntity::Default));
  ASSERT_TRUE(harness.RunUntil([this] { return static_cast<bool>(world.pendingClaim); }, 600));
  EXPECT_FALSE(Get<ShopManager>().Purchase("coins_1200", ShopStateEntity::Default)) << "still giving the goods";
  // Running the held claim ends the first purchase there and then: the next one is accepted
  // without a frame in between.
  world.pendingClaim();
  EXPECT_TRUE(Get<ShopManager>().Purchase("coins_1200", ShopStateEntity::Default));
}

}  // namespace
}  // namespace tilvane::economy
