/*
 * Drives the offer manager through activation, expiry, rest, purchase and remote override on a
 * clock the tests set by hand. The fixture fills an offers config, binds it with five providers in
 * a child container of the shop scope, and keeps a pointer to the manager it resolves there. A
 * test edits the config or the clock, calls Check() to bring the active offers up to date, and
 * reads the result from the manager's getters, the saved OfferData and a counter on the change
 * event. Config edits come after the container starts but before the first Check().
 */
#include "economy/offers/OfferManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/OffersConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "economy/offers/DecorativeDoubleOfferProvider.h"
#include "economy/offers/DoubleOfferProvider.h"
#include "economy/offers/ExtraMoveOfferProvider.h"
#include "economy/offers/IOfferPresenter.h"
#include "economy/offers/SpecialOfferProvider.h"
#include "economy/offers/StarterOfferProvider.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/di/Context.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/OfferData.h"

namespace tilvane::economy {
namespace {

using app::OfferType;

// In seconds, the unit of the harness clock, so hour counts can be added to kT0.
constexpr std::int64_t kHour = 3600;

// Answers yes to each request and keeps the types in order, so a test can tell which offer Show()
// picked first.
struct RecordingPresenter final : IOfferPresenter {
  bool ShowOfferPopup(OfferType type) override {
    shown.push_back(type);
    return true;
  }
  std::vector<OfferType> shown;
};

// Builds one segment: a package for factors from minFactor to maxFactor. maxValue is the same for
// all segments, so they differ only in range and package.
app::LocalOfferConfig Offer(int minFactor, int maxFactor, std::string package) {
  app::LocalOfferConfig offer;
  offer.commonConfig.packages.minFactor = minFactor;
  offer.commonConfig.packages.maxFactor = maxFactor;
  offer.commonConfig.packages.maxValue = 100000;
  offer.commonConfig.packages.packageIds = {std::move(package)};
  return offer;
}

// One type's offers: from level 10, three segments of the formula "largest purchase".
app::LocalOffersOfATypeConfig Offers(int duration, int restTime, std::vector<std::string> layouts) {
  app::LocalOffersOfATypeConfig config;
  app::LocalOfferProperties properties;
  properties.cohort.useInDefaultCohort = true;
  // With `a` at 1 and the other terms at their defaults, the factor is the largest purchase
  // itself: 230 stays 230. Both formulas are set alike, so the result is the same whichever
  // applies.
  properties.formula.a = 1.0f;
  properties.foreignFormula.a = 1.0f;
  // Both are in hours, and the rest is counted from the activation, not from the end. With 24 and
  // 48 the offer runs for a day and stays away for a day.
  properties.preconditions = {duration, restTime};
  // A refusal takes 50 off the factor: 230 becomes 180, which moves the player from the segment
  // starting at 200 to the one from 100 to 199.
  properties.segmentDecrementOnRefuse = 50.0f;
  properties.numberOfRefusesToSwitchPrefab = 1;
  properties.popupPrefabs = std::move(layouts);
  properties.placements = {{app::UIPlacement::Shop, "UI/Offers/card", 3}};
  config.properties = {properties};
  app::LocalOfferGroupConfig group;
  group.cohort.useInDefaultCohort = true;
  app::OfferConditions fromLevel10;
  fromLevel10.levelConditionGroup = {1};
  fromLevel10.minLevel = 10;
  fromLevel10.maxLevel = 1000;
  group.conditionSets = {fromLevel10};
  // For whole numbers the ranges meet without gap or overlap, so a factor from 0 to 100000 falls
  // in one segment. Tests reach element 2, the top segment, by its index.
  group.offers = {Offer(0, 99, "coins_500"), Offer(100, 199, "coins_1200"), Offer(200, 100000, "coins_2500")};
  config.offerGroups = {group};
  return config;
}

// Each test starts with a level 12 player, a largest purchase of 230 and no call to Check() yet,
// so nothing is expected to run until the test asks.
class OfferManagerTest : public testing::ShopTestScope {
 protected:
  OfferManagerTest() {
    // Deadlines are compared with kT0 exactly, so the clock must not move between this line and a
    // test's first Check().
    kT0 = harness.Clock().UnixSeconds();
    config.starterOffer = Offers(24, 48, {"UI/Offers/starterA", "UI/Offers/starterB"});
    config.specialOffer = Offers(24, 48, {"UI/Offers/specialA", "UI/Offers/specialB", "UI/Offers/specialC"});
    // Only the starter offer and the offer of type 2 are authored here: the other types have nothing to offer.
    offers = std::make_unique<di::Context>(context.get());
    di::DiContainer& c = offers->Container();
    // The fixture's own objects are bound: tests edit `config` and read `meta` after the manager
    // exists, and expect both sides to see the same data.
    c.Bind<app::OffersConfig>().FromInstance(config);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<OfferPopupRelay>().FromInstance(relay);
    c.Bind<OfferProvider>().To<StarterOfferProvider>().AsSingle();
    c.Bind<OfferProvider>().To<SpecialOfferProvider>().AsSingle();
    c.Bind<OfferProvider>().To<DoubleOfferProvider>().AsSingle();
    c.Bind<OfferProvider>().To<ExtraMoveOfferProvider>().AsSingle();
    c.Bind<OfferProvider>().To<DecorativeDoubleOfferProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<OfferManager>().AsSingle();
    offers->Start();
    manager = &c.Resolve<OfferManager>();
    // Separates a Check() that altered the active offers from one that found nothing to do.
    manager->OnActiveOffersChange.Add([this] { ++changes; });
    relay.SetPresenter(&presenter);
    // Level 12 lies within the 10 to 1000 that the offer group's condition asks for.
    prefs->CoreGameData->SetCurrentLevel(12);
    // The player's largest purchase: 230.
    prefs->AnalyticsData->SetUserPurchaseFrequency(1);
    prefs->AnalyticsData->SetUserMaxPurchaseAmount(230);
  }
  ~OfferManagerTest() override {
    // Disposed while the config, the relay, the presenter and the parent context still exist.
    // `manager` points into this container and must not be used afterwards.
    offers->Dispose();
    offers.reset();
  }

  // Sets an hour counted from the test's start, not a step forward: At(47) followed by At(49)
  // moves the clock by two hours.
  void At(std::int64_t hoursAfterStart) { harness.Clock().SetUnixSeconds(kT0 + hoursAfterStart * kHour); }
  // Keeps the manager's order, so the comparisons check the order of the packages as well as their
  // ids.
  std::vector<std::string> Packages(OfferType type) {
    std::vector<std::string> ids;
    for (const app::ShopPackage& p : manager->GetActiveOfferShopPackages(type)) ids.push_back(p.UniqueId);
    return ids;
  }
  storage::OfferData& Data() { return *prefs->OfferData; }

  std::int64_t kT0 = 0;  // the test's start
  app::OffersConfig config;
  app::CoreMetaData meta;
  OfferPopupRelay relay;
  RecordingPresenter presenter;
  std::unique_ptr<di::Context> offers;
  OfferManager* manager = nullptr;
  int changes = 0;
};

TEST_F(OfferManagerTest, ALocalOfferRunsItsDurationRestsAndComesBackOneSegmentLower) {
  // With the special offer emptied, the starter is the one type left to offer and `changes` counts
  // its events alone.
  config.specialOffer = {};
  manager->Check();
  ASSERT_TRUE(manager->IsOfferActive(OfferType::Starter));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(manager->GetActiveOfferTypes(), std::vector<OfferType>{OfferType::Starter});
  ASSERT_TRUE(manager->GetActiveOfferDeadline(OfferType::Starter).has_value());
  EXPECT_DOUBLE_EQ(manager->GetActiveOfferDeadline(OfferType::Starter)->ToUnixSeconds(), double(kT0 + 24 * kHour));
  EXPECT_TRUE(meta.OfferPopupSessionLimitLifts.contains(storage::OfferType::Starter));
  EXPECT_EQ(Packages(OfferType::Starter), std::vector<std::string>{"coins_2500"}) << "230 is in the top segment";
  EXPECT_EQ(manager->GetPrefabIndex(OfferType::Starter), 0);
  manager->Check();
  EXPECT_EQ(changes, 1) << "a second check while it runs changes nothing";

  // Exactly 24 h counts as over. The first expectation comes before Check(), so the clock alone
  // must make the offer inactive.
  At(24);
  EXPECT_FALSE(manager->IsOfferActive(OfferType::Starter)) << "its duration is over";
  manager->Check();
  EXPECT_EQ(changes, 2);
  // Running out unbought counts as a refusal: the decrement is stored under the offer's type,
  // where the next activation picks it up.
  EXPECT_FLOAT_EQ(Data().SegmentDecrementations().at(storage::OfferType::Starter), 50.0f);
  EXPECT_EQ(manager->GetPrefabIndex(OfferType::Starter), 1) << "one refusal switches the layout";

  At(47);
  manager->Check();
  EXPECT_FALSE(manager->IsOfferActive(OfferType::Starter)) << "48 h of rest since its activation";
  // 49 h after the activation the rest of 48 h is over. Counted from the end at 24 h, it would
  // have lasted until 72 h.
  At(49);
  manager->Check();
  ASSERT_TRUE(manager->IsOfferActive(OfferType::Starter));
  EXPECT_EQ(Packages(OfferType::Starter), std::vector<std::string>{"coins_1200"}) << "230 - 50 = 180: the middle segment";

  // The offer still has time left, but without a shop it can't be sold. The getters then answer
  // with false, no deadline and an empty list rather than failing.
  Get<ShopManager>().DeactivateShop();
  EXPECT_FALSE(manager->IsOfferActive(OfferType::Starter));
  EXPECT_FALSE(manager->GetActiveOfferDeadline(OfferType::Starter).has_value());
  EXPECT_TRUE(manager->GetActiveOfferShopPackages(OfferType::Starter).empty());
  EXPECT_FALSE(manager->Show(true));
}

TEST_F(OfferManagerTest, APackageTheShopLacksIsLeftOutOfTheOfferWithALogNamingIt) {
  config.specialOffer = {};
  // A factor of 230 lands in element 2. The unknown id stands first, so the test also shows that
  // the packages after it are kept.
  config.starterOffer.offerGroups[0].offers[2].commonConfig.packages.packageIds = {"no_such_pack", "coins_2500"};
  std::vector<std::string> errors;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view message) { errors.emplace_back(message); });
  manager->Check();
  ASSERT_TRUE(manager->IsOfferActive(OfferType::Starter));
  EXPECT_EQ(Packages(OfferType::Starter), std::vector<std::string>{"coins_2500"});
  // The sink writes to `errors` by reference, so the earlier sink goes back before that vector
  // leaves scope.
  app::LogHelper::SetSink(previous);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("no_such_pack"), std::string::npos) << errors.back();
}

TEST_F(OfferManagerTest, BuyingTheOfferEndsItWithoutARefusalAndRecordsThePurchase) {
  config.specialOffer = {};
  manager->Check();
  ASSERT_EQ(Packages(OfferType::Starter), std::vector<std::string>{"coins_2500"});
  // No Check() follows the purchase, so buying the package must itself end the offer.
  ASSERT_TRUE(BuyAndWait("coins_2500"));
  EXPECT_FALSE(manager->IsOfferActive(OfferType::Starter));
  EXPECT_TRUE(Data().LastOfferPurchases().contains(storage::OfferType::Starter));
  EXPECT_EQ(Data().GetOfferConditionData(storage::OfferType::None).lastOfferPurchases.ToDictionary().count(storage::OfferType::Starter), 1u);
  EXPECT_EQ(manager->GetPrefabIndex(OfferType::Starter), 0) << "a purchase is no refusal";
  // The question is about the special offer although the starter was bought: resource purchases
  // belong to the player's history, not to one offer type.
  const auto history = Data().GetOfferConditionData(storage::OfferType::Special);
  EXPECT_EQ(history.lastResourcePurchaseResourceTypes, std::vector<app::ResourceType>{app::ResourceType::Coin});
  EXPECT_GT(history.lastResourcePurchaseTime, 0);
}

// A remote special offer, number 7, from 10 s ago to in 1,000 s, 30 h long but its deadline 10.5 h away.
std::string RemoteSpecial(std::int64_t kT0, int number, int forceDeactivateMaxNumber, int forcedIndex) {
  // The numbers are spliced between raw string pieces. startTime, endTime and deadline are unix
  // seconds while duration is in hours. forceDeactivateMaxNumber ends offers up to that number: 7
  // ends number 7, and 0 leaves it running.
  return R"({"specialOffer": {"properties": [{"cohort": {"useInDefaultCohort": true}, "number": )" +
         std::to_string(number) + R"(, "forceDeactivateMaxNumber": )" + std::to_string(forceDeactivateMaxNumber) +
         R"(, "preconditions": {"startTime": )" + std::to_string(kT0 - 10) + R"(, "endTime": )" +
         std::to_string(kT0 + 1000) + R"(, "duration": 30, "deadline": )" + std::to_string(kT0 + 37800) +
         R"(, "minVersion": 3}, "forceSpecificPrefab": true, "forceSpecificPrefabIndex": )" + std::to_string(forcedIndex) +
         R"(}], "offerGroups": [{"cohort": {"useInDefaultCohort": true}, "conditionSets": [{}], "offers": [{"titles":
         [{"placement": 1, "title": "Remote deal"}], "commonConfig": {"packages": {"minFactor": 0, "maxFactor": 100000,
         "maxValue": 100000, "packageIds": ["bundle_starter"]}}}]}]}})";
}

TEST_F(OfferManagerTest, ARemoteOfferGoesFirstUntilANewerDocumentEndsIt) {
  ASSERT_TRUE(manager->ApplyRemoteDocument(RemoteSpecial(kT0, 7, 0, 2)));
  manager->Check();
  ASSERT_TRUE(manager->IsOfferActive(OfferType::Special));
  EXPECT_EQ(Packages(OfferType::Special), std::vector<std::string>{"bundle_starter"}) << "the remote offer, not the local";
  EXPECT_EQ(manager->GetPrefabIndex(OfferType::Special), 2);
  EXPECT_EQ(manager->GetActiveOfferTitle(OfferType::Special, app::UIPlacement::Shop), "Remote deal");
  // The 30 h are capped at 10.5 h and cut to whole hours, so the offer ends at kT0 + 36000, not at
  // the deadline of kT0 + 37800.
  EXPECT_DOUBLE_EQ(manager->GetActiveOfferDeadline(OfferType::Special)->ToUnixSeconds(), double(kT0 + 10 * kHour))
      << "30 h capped by the deadline 10.5 h away";
  presenter.shown.clear();
  // Starter and special are both active here, so the flag alone decides which goes first.
  EXPECT_TRUE(manager->Show(true));
  EXPECT_EQ(presenter.shown, std::vector<OfferType>{OfferType::Special}) << "the remote one before the local starter";
  presenter.shown.clear();
  EXPECT_TRUE(manager->Show(false));
  EXPECT_EQ(presenter.shown, std::vector<OfferType>{OfferType::Starter}) << "local ones first when not asked";

  // A document that is not JSON, or has wrong types, keeps the one before.
  {
    std::vector<std::string>& errors = CaptureLog();
    EXPECT_FALSE(manager->ApplyRemoteDocument("this is not json"));
    // This one parses, but holds a string where a list belongs. The log has to name both the
    // document and the field.
    EXPECT_FALSE(manager->ApplyRemoteDocument(R"({"specialOffer": {"properties": "seven"}})"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("offering/remote_offers"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("properties"), std::string::npos) << errors[1];
    ASSERT_TRUE(manager->RemoteDocument().has_value());
    EXPECT_EQ(manager->RemoteDocument()->specialOffer.properties.front().number, 7);
  }

  // The same number, now with a limit of 7: an offer whose number equals the limit is ended too.
  ASSERT_TRUE(manager->ApplyRemoteDocument(RemoteSpecial(kT0, 7, 7, 2)));
  manager->Check();
  EXPECT_NE(Packages(OfferType::Special), std::vector<std::string>{"bundle_starter"}) << "number 7 was ended";
  EXPECT_FALSE(Data().RemoteActiveOffers().contains(storage::OfferType::Special));
  // The local special that took its place ends; number 7, in its window again, does not come back.
  ASSERT_TRUE(manager->ApplyRemoteDocument(RemoteSpecial(kT0, 7, 0, 2)));
  // Leaving out the special type ends the local offer, so number 7 isn't kept away merely because
  // its type is taken.
  manager->SetActiveOffers({OfferType::Starter});
  manager->Check();
  EXPECT_FALSE(Data().RemoteActiveOffers().contains(storage::OfferType::Special));
}

TEST_F(OfferManagerTest, AForcedLayoutOutsideTheLocalLayoutsFallsBackToTheSelectedOne) {
  ASSERT_TRUE(manager->ApplyRemoteDocument(RemoteSpecial(kT0, 8, 0, 9)));
  // Layout 1 rather than 0, so that the fallback can't be mistaken for a default. Index 9 lies
  // outside the three local layouts, 0 to 2.
  manager->SetPrefabIndex(OfferType::Special, 1);
  manager->Check();
  ASSERT_TRUE(Data().RemoteActiveOffers().contains(storage::OfferType::Special));
  EXPECT_EQ(manager->GetPrefabIndex(OfferType::Special), 1);
}

TEST_F(OfferManagerTest, ACheckAskedForDuringACheckRunsOnceAfterIt) {
  config.specialOffer = {};
  int nested = 0;
  // Asks again while the outer Check() is still on the stack. A follow-up run that raised the
  // event would enter this handler again, so a count of 1 shows it found no change.
  manager->OnActiveOffersChange.Add([&] {
    ++nested;
    manager->Check();
    manager->Check();
  });
  manager->Check();
  EXPECT_EQ(nested, 1) << "the runs asked for inside found nothing new";
  // At 25 h the starter has ended and rests until 48 h, so one change is due: its end.
  At(25);
  manager->Check();
  EXPECT_EQ(nested, 2);
}

}  // namespace
}  // namespace tilvane::economy
