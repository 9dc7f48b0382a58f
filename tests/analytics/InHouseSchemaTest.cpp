// The in-house schema's common parameters and text forms, and the family-side logic of the analytics
// families: what every provider receives, in which order.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/BusinessEventEmitter.h"
#include "analytics/IBusinessEventEmitter.h"
#include "analytics/IMedalRaceEventEmitter.h"
#include "analytics/IResourceEventEmitter.h"
#include "analytics/ISeasonPassEventEmitter.h"
#include "analytics/ISquidGameEventEmitter.h"
#include "analytics/ITutorialEventEmitter.h"
#include "analytics/MedalRaceEventEmitter.h"
#include "analytics/NuvelaEventConstant.h"
#include "analytics/ResourceEventEmitter.h"
#include "analytics/SeasonPassEventEmitter.h"
#include "analytics/SquidGameEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "analytics/testing/NuvelaTestWorld.h"
#include "platform/di/Context.h"
#include "storage/AnalyticsData.h"
#include "storage/MedalRaceData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/TasksData.h"

namespace tilvane::analytics {
namespace {

using testing::NuvelaTestWorld;
using testing::SentText;

// The foreign edition adds ten to the market's own number: SibApp goes from 7 to 17 and GooglePlay
// from 2 to 12. CafeBazaar and Myket are not foreign here and keep 1 and 3. The general parameters
// give "1" for each of the four.
TEST(InHouseSchemaTest, MarketIdAddsTenInTheForeignEditionAndTheAppOpenMapAlwaysSaysOne) {
  struct Case {
    app::Market market;
    bool foreign;
    std::string expected;
  };
  for (const Case& c : {Case{app::Market::CafeBazaar, false, "1"}, Case{app::Market::SibApp, true, "17"},
                        Case{app::Market::GooglePlay, true, "12"}, Case{app::Market::Myket, false, "3"}}) {
    NuvelaTestWorld w;
    w.build.market = c.market;
    w.build.isForeign = c.foreign;
    EXPECT_EQ(SentText(w.helper.GetDefaultParameters(), "market_id"), c.expected);
    EXPECT_EQ(SentText(w.helper.GetGeneralParameters(), "market_id"), "1");
  }
}

TEST(InHouseSchemaTest, DefaultParametersComeInTheirOrderWithLivesAndTheStoredUser) {
  NuvelaTestWorld w;
  w.game.infiniteLife = true;
  w.game.lives = 3;
  // The list is compared as a whole, so a new, missing or moved key fails the test. No session is
  // set yet, and nakama_username still has its entry.
  const EventParameters p = w.helper.GetDefaultParameters();
  std::vector<std::string> keys;
  for (const auto& e : p.Entries()) keys.push_back(e.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"package_name", "app_id", "state_level", "player_level", "activity_source",
                                            "currency1_0", "currency2_0", "currency5_0", "cohort_version", "market_id",
                                            "match_id", "nakama_username"}));
  // Infinite life is sent as 5 whatever the stored count is, here 3. Once it is switched off, the
  // same field gives the 3.
  EXPECT_EQ(SentText(p, "currency5_0"), "5");
  EXPECT_EQ(SentText(p, "activity_source")->size(), 10u);
  w.game.infiniteLife = false;
  EXPECT_EQ(SentText(w.helper.GetDefaultParameters(), "currency5_0"), "3");
  // The second part of the session pair is the name, and it is sent in lower case: "Nika" becomes
  // "nika".
  w.game.session = std::make_pair(std::string("U1"), std::string("Nika"));
  EXPECT_EQ(SentText(w.helper.GetDefaultParameters(), "nakama_username"), "nika");
}

TEST(InHouseSchemaTest, CatEventPageNamesPadThePackAndLiveLevelsNameTheirEvent) {
  NuvelaTestWorld w;
  // The pack number is padded to two digits and joined to the prefix with an underscore. Pack 12
  // gives "result_lose_12", or plain "12" for an empty prefix, and pack 3 gives "03".
  w.prefs.ProgressionEventsData->SetCatEventLevelPack(12);
  EXPECT_EQ(w.helper.GetCoreProgressionPageName("result_lose", "x", app::CoreLevelContext::CatEvent), "result_lose_12");
  EXPECT_EQ(w.helper.GetCoreProgressionPageName("", "x", app::CoreLevelContext::CatEvent), "12");
  w.prefs.ProgressionEventsData->SetCatEventLevelPack(3);
  EXPECT_EQ(w.helper.GetCoreProgressionPageName("", "x", app::CoreLevelContext::CatEvent), "03");
  // In the main context the prefix is dropped and the page name passed in comes back unchanged.
  EXPECT_EQ(w.helper.GetCoreProgressionPageName("result_win", "match", app::CoreLevelContext::Main), "match");

  // `client` is a copy, so the changed event number counts only after it is handed back through
  // the setter. The 8 then becomes the end of "medalrace_8".
  auto client = w.prefs.MedalRaceData->LiveEventClientData();
  client.lastEventNumber = 8;
  w.prefs.MedalRaceData->SetLiveEventClientData(client);
  EventParameters p;
  w.helper.AddCoreProgressionEventPageName("", "match", p, app::CoreLevelContext::MedalRace);
  EXPECT_EQ(SentText(p, "page_type"), "liveops");
  EXPECT_EQ(SentText(p, "page_name"), "medalrace_8");
}

TEST(InHouseSchemaTest, StateLevelOutsideALevelIsTheNextTaskEvenDuringTheCatEvent) {
  NuvelaTestWorld w;
  // The state level is the last finished task plus one, so 14 gives 15. The active cat event with
  // step 4 is set up to show that it does not change this as long as no level is being played.
  w.prefs.TasksData->SetLastDoneTaskNumber(14);
  auto cat = w.prefs.ProgressionEventsData->CatLiveEventClientData();
  cat.isActive = true;
  w.prefs.ProgressionEventsData->SetCatLiveEventClientData(cat);
  w.prefs.ProgressionEventsData->SetCatEventStep(4);
  w.meta.CoreLevelContext = app::CoreLevelContext::CatEvent;
  EXPECT_EQ(w.helper.GetStateLevel(), 15);
  w.game.inCoreGame = true;
  // Inside a level the stored cat step does count: step 4 gives player level 10004. The state
  // level then follows CurrentLevel and no longer the tasks.
  EXPECT_EQ(w.helper.GetPlayerLevel(-1), 10004);
  EXPECT_EQ(w.helper.GetStateLevel(), w.helper.CurrentLevel());
}

TEST(InHouseSchemaTest, ValuesBecomeCultureFreeTextsAndValuelessEntriesAreNotSent) {
  // The locale is global to the process, so the earlier one is kept and put back before the
  // expectations. German writes a decimal comma, which would turn 2.5 into "2,5" if a conversion
  // followed the locale.
  const std::locale previous = std::locale::global(std::locale::classic());
  try {
    // A named locale set this way also changes the C locale. The constructor throws when the
    // system does not have the name, and the C call in the handler simply changes nothing if the
    // name is missing there too.
    std::locale::global(std::locale("de_DE.UTF-8"));
  } catch (const std::runtime_error&) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the named locale is missing, the C one still changes
  }
  EventParameters p;
  // Spans are counted in ticks of 100 ns, ten million to the second. This one is 1 day, 2 hours, 3
  // minutes, 4 seconds and half a second, and it reads "1.02:03:04.5000000".
  p.Add("span", TimeSpanValue{((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 10'000'000) + 5'000'000});
  // Minus 90 seconds reads "-00:01:30": the sign comes first, and without whole days or a fraction
  // those parts are left out.
  p.Add("negative_span", TimeSpanValue{-90 * 10'000'000LL});
  p.Add("float", 2.5f);
  p.Add("date", app::DateTime{app::DateTime::UnixEpochTicks});
  p.Add("none", std::optional<std::int32_t>{});
  p.Add("Mixed", "AbC");
  EXPECT_FALSE(p.Add("float", 7.0f));  // a key already there keeps its first value
  std::locale::global(previous);
  std::setlocale(LC_ALL, "C");

  // With false the values are lowered, so "AbC" is sent as "abc" while its key stays "Mixed"; with
  // true the value keeps its case. The empty optional leaves no entry at all, and the others keep
  // the order in which they were added.
  const auto sent = p.SentEntries(false);
  const std::vector<std::pair<std::string, std::string>> expected = {{"span", "1.02:03:04.5000000"},
                                                                     {"negative_span", "-00:01:30"},
                                                                     {"float", "2.5"},
                                                                     {"date", "01/01/1970 00:00:00"},
                                                                     {"Mixed", "abc"}};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(p.SentEntries(true).back().second, "AbC");
}

TEST(InHouseSchemaTest, NamesIdsAndTheStepTable) {
  EXPECT_EQ(NuvelaEventHelper::GetResourceItemName(app::ResourceType::LineBlastBooster), "shammer");
  // Written out by hand instead of with EXPECT_THROW because the message is checked too.
  // ADD_FAILURE is reached only when nothing is thrown.
  try {
    NuvelaEventHelper::GetResourceItemName(app::ResourceType::Coin);
    ADD_FAILURE() << "coins have no item name";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
  }
  // The four combinations give -1, 0, 1 and 10. Both flags together are a value of their own and
  // not a sum of the single ones.
  EXPECT_EQ(NuvelaEventHelper::GetTransactionsId(false, false), -1);
  EXPECT_EQ(NuvelaEventHelper::GetTransactionsId(true, false), 0);
  EXPECT_EQ(NuvelaEventHelper::GetTransactionsId(false, true), 1);
  EXPECT_EQ(NuvelaEventHelper::GetTransactionsId(true, true), 10);
  EXPECT_EQ(NuvelaEventHelper::GetDifficulty(nullptr), "normal");
  EXPECT_EQ(NuvelaEventHelper::GetInventoryFailedItemName(InventoryFailedOrigin::ExtraMove, 2), "extra_move2");

  const auto& table = NuvelaEventConstant::TutorialStepAnalyticData();
  // An ASSERT, because the lines below use the first and last entry, which an empty table does not
  // have.
  ASSERT_EQ(table.size(), 54u);
  EXPECT_EQ(table.begin()->first, 1);
  EXPECT_EQ(table.rbegin()->second.Name, "level131_tutorial1");
  EXPECT_EQ(table.at(35).Name, "core_level9_tutorial2");
  EXPECT_EQ(table.at(35).Source, "core");
  EXPECT_EQ(table.at(42).Source, "meta");
  // The step is held twice, as the key and inside the record. An entry whose two numbers differ
  // would send a step other than the one looked up.
  for (const auto& [step, record] : table) EXPECT_EQ(record.Step, step);
}

// ---- family-side logic

using Journal = std::vector<std::string>;

// Writes each call as one line under its own name into a journal shared with the other providers.
// The shared list is what makes the order across providers visible; separate lists would lose it.
class JournalBusiness final : public IBusinessEventEmitter {
 public:
  JournalBusiness(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
  void Purchase(const app::ShopPackage&, const std::string& token, float price, const std::string& currency) override {
    Note("Purchase " + token + " " + FloatText(price) + " " + currency);
  }
  // The token is not written down, so these lines say nothing about which token was passed.
  void DomesticPurchase(const app::ShopPackage&, const std::string&, float price, const std::string& currency) override {
    Note("DomesticPurchase " + FloatText(price) + " " + currency);
  }
  void PurchaseFailed(const app::ShopPackage&, float price) override { Note("PurchaseFailed " + FloatText(price)); }
  void FirstPurchase(const app::ShopPackage&, float price) override { Note("FirstPurchase " + FloatText(price)); }
  void RewardClaim() override { Note("RewardClaim"); }

 private:
  void Note(const std::string& line) { _journal.push_back(_name + " " + line); }
  std::string _name;
  // Held by reference, so the journal has to outlive the emitter; both worlds below declare it
  // first.
  Journal& _journal;
};

// Sets up the family with two providers, bound as A and then B, which is the order in which the
// tests expect their lines. The package is discounted and its type is Bundle, so a test has to
// change only what it is about.
struct BusinessWorld {
  BusinessWorld() {
    context.Container().Bind<INuvelaGameQueries>().FromInstance(world.game);
    context.Container().Bind<app::BuildConfigs>().FromInstance(world.build);
    context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(world.prefs);
    context.Container().Bind<IBusinessEventEmitter>().FromInstance(a);
    context.Container().Bind<IBusinessEventEmitter>().FromInstance(b);
    context.Container().Bind<BusinessEventEmitter>().AsSingle();
    context.Start();
    package.UniqueId = "pkg";
    package.SKU = "GS_A_ProgressiveOffer_P_0";
    package.Price = 1'490'000;
    package.HasDiscount = true;
    package.DiscountedPrice = 990'000;
    // Set after the start and changed again by a test, so the type has to be looked up at the time
    // of the purchase.
    world.game.packageTypes["pkg"] = app::PackageType::Bundle;
  }
  BusinessEventEmitter& Family() { return context.Container().Resolve<BusinessEventEmitter>(); }

  NuvelaTestWorld world;
  Journal journal;
  JournalBusiness a{"A", journal};
  JournalBusiness b{"B", journal};
  di::Context context;
  app::ShopPackage package;
};

// Each step goes to both providers before the next step begins. The amount comes from the
// discounted price: 990,000 is sent as 99, and the undiscounted 1,490,000 appears nowhere.
TEST(FamilySideLogicTest, DomesticPurchaseSendsListPriceInDollarsThenDomesticThenTheFirstPurchaseOnce) {
  BusinessWorld w;
  w.Family().Purchase(w.package, "tok");
  EXPECT_EQ(w.journal, (Journal{"A Purchase tok 99 USD", "B Purchase tok 99 USD", "A DomesticPurchase 99 USD",
                                "B DomesticPurchase 99 USD", "A FirstPurchase 99", "B FirstPurchase 99"}));
  w.journal.clear();
  // With the flag set, the two FirstPurchase lines drop out and four of the six remain.
  w.world.prefs.AnalyticsData->SetIsFirstPurchaseDone(true);
  w.Family().Purchase(w.package, "tok");
  EXPECT_EQ(w.journal.size(), 4u);
}

// Two prices are in play. Purchase carries the store's 1.49 and its currency, while FirstPurchase
// still uses the package's own price, 1,490,000 sent as 149 now that the discount is off.
TEST(FamilySideLogicTest, ForeignPurchaseSendsTheStorePriceAndNoDomesticPurchase) {
  BusinessWorld w;
  w.world.build.isForeign = true;
  w.world.game.storePrice = 1.49f;
  w.world.game.storeCurrency = "EUR";
  w.package.HasDiscount = false;
  w.Family().Purchase(w.package, "tok");
  EXPECT_EQ(w.journal, (Journal{"A Purchase tok 1.49 EUR", "B Purchase tok 1.49 EUR", "A FirstPurchase 149",
                                "B FirstPurchase 149"}));
}

TEST(FamilySideLogicTest, TheProgressiveOffersChainPackageIsNotReportedButTheSameSkuElsewhereIs) {
  BusinessWorld w;
  // Type and SKU have to match together for the purchase to be left out. The same SKU as a Bundle
  // is reported in the tests above, and the same type with another SKU is reported below.
  w.world.game.packageTypes["pkg"] = app::PackageType::ChainOffer;
  w.Family().Purchase(w.package, "tok");
  EXPECT_TRUE(w.journal.empty());
  w.package.SKU = "GS_A_Other";
  w.Family().Purchase(w.package, "tok");
  EXPECT_FALSE(w.journal.empty());
  w.journal.clear();
  // A failed purchase uses the discounted price as well, 990,000 as 99, and sends one line to each
  // provider.
  w.Family().PurchaseFailed(w.package);
  EXPECT_EQ(w.journal, (Journal{"A PurchaseFailed 99", "B PurchaseFailed 99"}));
}

class JournalTutorial final : public ITutorialEventEmitter {
 public:
  void OnTutorialStart() override {}
  void OnTutorialFinish() override {}
  // Keeps the whole record, so a test can check the number, name and source that the family filled
  // in. Start and finish are ignored.
  void OnTutorialStep(const TutorialStepAnalyticData& data) override { steps.push_back(data); }
  std::vector<TutorialStepAnalyticData> steps;
};

TEST(FamilySideLogicTest, LevelTutorialStepsBecomeTableRecordsAndUnknownOnesSendNothing) {
  JournalTutorial provider;
  di::Context context;
  context.Container().Bind<ITutorialEventEmitter>().FromInstance(provider);
  context.Container().Bind<TutorialEventEmitter>().AsSingle();
  context.Start();
  TutorialEventEmitter& family = context.Container().Resolve<TutorialEventEmitter>();
  // Two numbers mean a level and a step within it, one number means a step of the table. Level 9
  // with step 1 becomes table step 35, level 131 with step 1 becomes 54, and level 2 with step 4
  // becomes 10.
  family.OnTutorialStep(9, 1);
  family.OnTutorialStep(131, 1);
  family.OnTutorialStep(2, 4);
  // None of these pairs has a record, not even step 0 of level 9, whose step 1 does.
  for (auto [level, step] : std::vector<std::pair<int, int>>{{7, 1}, {1, 3}, {21, 3}, {9, 0}}) family.OnTutorialStep(level, step);
  // The table runs from 1 to 54, so 0 and 55 are its nearest outside numbers. They are passed over
  // without an exception.
  for (int index : {0, 55, -1}) family.OnTutorialStep(index);
  family.OnTutorialStep(44);
  ASSERT_EQ(provider.steps.size(), 4u);
  EXPECT_EQ(provider.steps[0].Step, 35);
  EXPECT_EQ(provider.steps[0].Name, "core_level9_tutorial2");
  EXPECT_EQ(provider.steps[0].Source, "core");
  EXPECT_EQ(provider.steps[1].Step, 54);
  EXPECT_EQ(provider.steps[2].Step, 10);
  EXPECT_EQ(provider.steps[3].Step, 44);
}

// One object plays a provider of four families, so their calls land in one journal. Where several
// of the interfaces declare the same function, the single override here answers for each of them.
// Calls with an empty body leave no line, so the tests cannot notice them.
class JournalLive final : public ISquidGameEventEmitter, public IMedalRaceEventEmitter, public ISeasonPassEventEmitter,
                          public IResourceEventEmitter {
 public:
  JournalLive(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
  void OnStart() override {}
  void OnFinish() override { Note("OnFinish"); }
  void OnSquidGameFinishMissions() override { Note("OnSquidGameFinishMissions"); }
  void OnReward(int index) override { Note("OnReward " + std::to_string(index)); }
  void OnReset() override {}
  void OnComplete() override {}
  void OnPurchaseGoldenTicket(const std::string&) override {}
  void OnClaimReward(bool golden, const app::RewardContent& reward, int scenario) override {
    // The flag is written as 0 or 1 and the reward type as its number, so the expected lines
    // depend on the values of the enum.
    Note("OnClaimReward " + std::to_string(golden) + " " + std::to_string(static_cast<int>(reward.rewardType)) + " " +
         std::to_string(reward.chestItems.size()) + " " + std::to_string(scenario));
  }
  void InventoryFailed(const std::string&, int, int) override {}
  void SinkGemForExtraMove(int price) override { Note("SinkGemForExtraMove " + std::to_string(price)); }
  void SourceResourcesFromDayComplete(int, int, const std::vector<app::ShopItem>&) override { Note("DayComplete"); }
  void Sink(app::ResourceType type, int amount) override {
    Note("Sink " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
  }
  void Source(app::ResourceType type, int amount) override {
    Note("Source " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
  }

 private:
  void Note(const std::string& line) { _journal.push_back(_name + " " + line); }
  std::string _name;
  Journal& _journal;
};

TEST(FamilySideLogicTest, SquidFinishInterleavesMissionsPerProviderAndOtherFamiliesComputeTheirValues) {
  Journal journal;
  JournalLive a{"A", journal};
  JournalLive b{"B", journal};
  di::Context context;
  auto& c = context.Container();
  // The casts name the interface under which the object is bound. Two providers are bound for the
  // squid game; the other families get A alone, so their lines come from A only.
  c.Bind<ISquidGameEventEmitter>().FromInstance(static_cast<ISquidGameEventEmitter&>(a));
  c.Bind<ISquidGameEventEmitter>().FromInstance(static_cast<ISquidGameEventEmitter&>(b));
  c.Bind<IMedalRaceEventEmitter>().FromInstance(static_cast<IMedalRaceEventEmitter&>(a));
  c.Bind<ISeasonPassEventEmitter>().FromInstance(static_cast<ISeasonPassEventEmitter&>(a));
  c.Bind<IResourceEventEmitter>().FromInstance(static_cast<IResourceEventEmitter&>(a));
  c.Bind<SquidGameEventEmitter>().AsSingle();
  c.Bind<MedalRaceEventEmitter>().AsSingle();
  c.Bind<SeasonPassEventEmitter>().AsSingle();
  c.Bind<ResourceEventEmitter>().AsSingle();
  context.Start();

  // Here each provider gets both calls before the next one has its turn, unlike a purchase, where
  // each step goes round the providers first.
  c.Resolve<SquidGameEventEmitter>().OnFinish();
  EXPECT_EQ(journal, (Journal{"A OnFinish", "A OnSquidGameFinishMissions", "B OnFinish", "B OnSquidGameFinishMissions"}));
  journal.clear();
  // The reward index is counted from zero by the caller and from one by the provider, so 0 arrives
  // as 1.
  c.Resolve<MedalRaceEventEmitter>().OnReward(0);
  // The final chest arrives as an ordinary claim with fixed values: golden, reward type 3 and
  // scenario -1. The 0 between them is the size of the empty list passed in.
  c.Resolve<SeasonPassEventEmitter>().OnClaimFinalChestReward({});
  // A price of zero is still reported, first as the extra move and then as a plain sink of
  // resource 1, the coin.
  c.Resolve<ResourceEventEmitter>().SinkGemForExtraMove(0);
  // The day itself is reported once, followed by one source for each item in list order: 100 of
  // type 1, then 2 of type 9.
  c.Resolve<ResourceEventEmitter>().SourceResourcesFromDayComplete(2, 7, {{app::ResourceType::Coin, 100}, {app::ResourceType::Life, 2}});
  EXPECT_EQ(journal, (Journal{"A OnReward 1", "A OnClaimReward 1 3 0 -1", "A SinkGemForExtraMove 0", "A Sink 1 0",
                              "A DayComplete", "A Source 1 100", "A Source 9 2"}));
}

}  // namespace
}  // namespace tilvane::analytics
