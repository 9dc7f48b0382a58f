/*
 * Follows the fashion double offer through its cycle of activation, countdown, expiry or
 * revocation, and rest. The saved active flag and deadline carry the cycle: while the offer is
 * active the deadline is its end, and afterwards it is the moment the rest counts from. Tests set
 * the save and the conditions, create the manager, move the harness clock and ask again whether
 * the offer can be active or shown.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/config/FashionGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/DateTime.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/Utils.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "storage/CoreGameData.h"
#include "storage/FashionData.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::side_games {
namespace {

class SwitchableIsolateMode final : public app::IsolateModeManager {
 public:
  bool iosIsolateMode = false;
  bool IsIOSIsolateModeActive() override { return iosIsolateMode; }
};

// Public: the table's arrangements reach into the fixture.
class FashionOfferManagerTest : public level::testing::PlayerDataTest {
 public:
  using level::testing::PlayerDataTest::prefs;

  FashionOfferManagerTest() {
    config.fashionGameUnlockLevel = 50;
    prefs->CoreGameData->SetCurrentLevel(50);  // the fashion event runs from its unlock level
    config.fashionInitialScenarioTaskNumber = 30000;
    // With the scenario starting at 30000, the offer needs task 30000 + 3 = 30003. The constructor
    // saves exactly that as the last done task, so the threshold is just met.
    config.doubleOfferMinTaskNumber = 3;
    config.offerRestTime.Hour = 24;
    // Two hours of countdown followed by 24 hours of rest; the clock steps in the tests are built
    // from these two.
    config.countDownTime.Hour = 2;
    app::DoublePurchasablePackage a;
    a.packageId = "fashion_double_a";
    config.doubleOffers.push_back(a);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<economy::ShopData>().FromInstance(shopData);
    c.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
    c.Bind<app::FashionGameConfig>().FromInstance(config);
    c.Bind<economy::ShopManager>().FromInstance(shopManager);
    c.Bind<app::IsolateModeManager>().FromInstance(isolateMode);
    context.Start();
    prefs->ProgressionEventsData->FashionGameLiveEventClientData().isActive = true;
    saved().SetLastDoneTaskNumber(30003);
  }
  // The manager is destroyed while the save and the bound services still exist. `object` stays
  // null if a test never reaches Create.
  ~FashionOfferManagerTest() override {
    if (object != nullptr) harness.Engine().DestroyImmediate(*object);
  }

  storage::FashionData& saved() { return *prefs->FashionData; }
  // Tests that depend on the state at start have to change the save before this call, since the
  // single frame lets the manager start.
  FashionOfferManager& Create() {
    object = &harness.Engine().CreateGameObject("FashionOfferManager");
    FashionOfferManager& manager = object->AddComponent<FashionOfferManager>();
    context.Container().Inject(manager);
    harness.RunFrames(1);
    return manager;
  }
  std::int64_t Now() const { return app::Utils::ToDateTime(app::DateTime::Now()); }
  // Whole seconds from the saved moment to `later`, with the fraction dropped. The result is
  // negative when the saved moment is still ahead, so a deadline two hours away gives -7200.
  static std::int64_t Seconds(const app::DateTime& later, std::int64_t earlierBinary) {
    return (later.Ticks - app::DateTime::FromBinary(earlierBinary).Ticks) / app::DateTime::TicksPerSecond;
  }

  app::FashionGameConfig config;
  economy::ShopData shopData;
  app::CoreMetaData coreMetaData;
  economy::ShopManager shopManager;
  SwitchableIsolateMode isolateMode;
  di::Context context;
  engine::GameObject* object = nullptr;
};

TEST_F(FashionOfferManagerTest, ActivationStartsTheCountdownWithTheSegmentsPackageAndShowsOncePerRun) {
  FashionOfferManager& manager = Create();
  ASSERT_TRUE(manager.CanShowOffer()) << "a fresh save's deadline is long past";
  EXPECT_TRUE(saved().IsOfferActive());
  EXPECT_EQ(saved().ActiveOfferId(), "fashion_double_a");
  EXPECT_EQ(-Seconds(app::DateTime::Now(), saved().OfferDeadline()), 2 * 3600) << "deadline = now + countDownTime";
  ASSERT_NE(manager.GetCurrentDoubleOffer(), nullptr);
  EXPECT_EQ(manager.GetCurrentDoubleOffer()->packageId, "fashion_double_a");

  // Set by hand, as no offer is displayed here. The flag only stops a further showing; the offer
  // itself goes on running.
  coreMetaData.IsFashionOfferShown = true;
  EXPECT_FALSE(manager.CanShowOffer()) << "shown already in this run";
  EXPECT_TRUE(manager.TryActiveOffer()) << "still active";
}

TEST_F(FashionOfferManagerTest, ActivationNeedsTheEventTheTaskThresholdAndAnAwakeShop) {
  struct Case {
    const char* label;
    void (*arrange)(FashionOfferManagerTest&);
    bool canShow;
  };
  // 30002 is one short of the threshold. In the out-of-order row the last done task is only 30001,
  // but 30003 is recorded as done separately, and that is enough.
  const Case cases[] = {
      {"all met", [](FashionOfferManagerTest&) {}, true},
      {"event inactive", [](FashionOfferManagerTest& t) { t.prefs->ProgressionEventsData->FashionGameLiveEventClientData().isActive = false; }, false},
      {"threshold not reached", [](FashionOfferManagerTest& t) { t.saved().SetLastDoneTaskNumber(30002); }, false},
      {"threshold done out of order", [](FashionOfferManagerTest& t) { t.saved().SetLastDoneTaskNumber(30001); t.saved().AddOutOfOrderTask(30003); }, true},
      {"shop switched off", [](FashionOfferManagerTest& t) { t.shopData.SetIsShopDeactivated(true); }, false},
      {"iOS isolate mode", [](FashionOfferManagerTest& t) { t.isolateMode.iosIsolateMode = true; }, false},
  };
  FashionOfferManager& manager = Create();
  for (const Case& c : cases) {
    // One manager serves all the rows and a successful row activates the offer, so everything a
    // row may change is put back first. The deadline of 0 keeps a row from falling into the rest
    // of an earlier one.
    saved().SetIsOfferActive(false);
    saved().SetOfferDeadline(0);
    saved().SetLastDoneTaskNumber(30003);
    saved().OutOfOrderDoneTasks().clear();
    prefs->ProgressionEventsData->FashionGameLiveEventClientData().isActive = true;
    shopData.SetIsShopDeactivated(false);
    isolateMode.iosIsolateMode = false;
    c.arrange(*this);
    EXPECT_EQ(manager.CanShowOffer(), c.canShow) << c.label;
  }
}

TEST_F(FashionOfferManagerTest, AnActiveOfferCountsDownEvenInIsolateModeAndThenRests) {
  FashionOfferManager& manager = Create();
  ASSERT_TRUE(manager.TryActiveOffer());
  isolateMode.iosIsolateMode = true;
  harness.Clock().AdvanceSeconds(3600);
  harness.RunFrames(1);
  // One of the two hours has passed, so 3600 s remain; the tolerance of one second allows for the
  // frames that were run.
  EXPECT_NEAR(static_cast<double>(manager.RemainingTime().count()), 3600.0, 1.0);
  EXPECT_FALSE(manager.TryActiveOffer()) << "isolate mode hides it";
  harness.Clock().AdvanceSeconds(3600);
  // The frame is needed for the manager to notice the expiry, since the saved flag is read next
  // without asking the manager anything.
  harness.RunFrames(1);
  EXPECT_FALSE(saved().IsOfferActive()) << "expired";
  EXPECT_EQ(Seconds(app::DateTime::Now(), saved().OfferDeadline()), 0) << "the rest counts from the expiry";

  isolateMode.iosIsolateMode = false;
  // 23 hours is still inside the 24-hour rest and the next hour completes it. No frame is run
  // here, so TryActiveOffer has to compare with the clock itself.
  harness.Clock().AdvanceSeconds(23 * 3600);
  EXPECT_FALSE(manager.TryActiveOffer()) << "resting";
  harness.Clock().AdvanceSeconds(3600);
  EXPECT_TRUE(manager.TryActiveOffer()) << "the rest time passed";
}

TEST_F(FashionOfferManagerTest, ARevokedOfferRestsFromTheRevocation) {
  FashionOfferManager& manager = Create();
  ASSERT_TRUE(manager.TryActiveOffer());
  harness.Clock().AdvanceSeconds(600);
  manager.RevokeOffer();
  EXPECT_FALSE(saved().IsOfferActive());
  // One second short of 24 hours after the revocation. If the rest counted from the original
  // deadline, 7200 - 600 = 6600 s later, the offer would still be resting at the end of this test.
  harness.Clock().AdvanceSeconds(24 * 3600 - 1);
  EXPECT_FALSE(manager.TryActiveOffer());
  harness.Clock().AdvanceSeconds(1);
  EXPECT_TRUE(manager.TryActiveOffer());
}

TEST_F(FashionOfferManagerTest, ASavedDeadlineThatIsNoDateCountsAsLongPast) {
  saved().SetOfferDeadline(0);
  EXPECT_TRUE(Create().TryActiveOffer()) << "0: never activated";
  saved().SetIsOfferActive(true);
  saved().SetOfferDeadline(0x3FFF'FFFF'FFFF'FFFF);
  // The offer is marked active with a deadline that can't be read as a date. Treating it as past
  // makes the timer revoke the offer at once, where a far future date would keep it running.
  object->GetComponent<FashionOfferManager>()->CheckBackgroundTimer();
  EXPECT_FALSE(saved().IsOfferActive()) << "revoked as past";
  // The revocation just above began a rest, so the deadline is overwritten; otherwise the refusal
  // would come from that rest and not show how -1 is read.
  saved().SetOfferDeadline(-1);
  EXPECT_TRUE(object->GetComponent<FashionOfferManager>()->TryActiveOffer()) << "-1 as a deadline is long past, not resting";
}

TEST_F(FashionOfferManagerTest, AnOfferThatEndedWhileTheGameWasClosedIsRevokedAtStart) {
  saved().SetIsOfferActive(true);
  // One second ago, keeping the clock's own Kind, and saved before Create so that the manager
  // meets an offer already over at its start.
  saved().SetOfferDeadline(app::Utils::ToDateTime(app::DateTime{app::DateTime::Now().Ticks - app::DateTime::TicksPerSecond, app::DateTime::Now().Kind}));
  Create();
  EXPECT_FALSE(saved().IsOfferActive());
}

}  // namespace
}  // namespace tilvane::side_games
