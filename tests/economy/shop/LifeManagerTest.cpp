// Lives over real time: the one charge clock, the catch-up after a restart and the passes' raised limit.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "app/config/DesignConfigs.h"
#include "economy/shop/IPassLifeLimit.h"
#include "economy/shop/LifeManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// An empty value means that no pass raises the limit, so the design's MaxLife holds.
struct FakePassLimit final : IPassLifeLimit {
  std::optional<int> GetRaisedLifeLimit() const override { return raised; }
  std::optional<int> raised;
};

class LifeManagerTest : public level::testing::PlayerDataTest {
 protected:
  // The design values and bindings are set before the first manager is injected. Five saved lives
  // out of five mean that each test begins full, with nothing left to charge.
  LifeManagerTest() {
    design.MaxLife = 5;
    design.LifeChargeCooldownTime.Minute = 30;
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<IPassLifeLimit>().FromInstance(passLimit);
    context.Start();
    prefs->ResourcesData->SetLives(5);
    Start();
  }
  // A new manager, as a new run of the game makes one.
  void Start() {
    // The earlier manager is switched off first, so that two of them do not work on the same saved
    // lives while frames run.
    if (lives != nullptr) lives->gameObject().SetActive(false);
    lives = &engine::GameObject::Create("Lives").AddComponent<LifeManager>();
    context.Container().Inject(*lives);
  }
  // Moving the clock alone gives the manager no turn, so one frame follows. That single frame has
  // to account for the whole span.
  void Pass(minutes span) {
    harness.Clock().Advance(span);
    harness.RunFrames(1);
  }
  int Saved() { return prefs->ResourcesData->Lives(); }

  app::DesignConfigs design;
  FakePassLimit passLimit;
  di::Context context;
  LifeManager* lives = nullptr;
};

TEST_F(LifeManagerTest, LivesChargeOneACooldownOnOneClockThatStopsWhenFull) {
  EXPECT_EQ(lives->GetCooldownTime(), minutes(30));
  // Taking a life from a full stock starts the clock at 30 minutes; ten minutes later 20 remain.
  lives->ConsumeLife(false);
  EXPECT_EQ(Saved(), 4);
  Pass(minutes(10));
  EXPECT_EQ(lives->ChargeRemainingTime.Value(), minutes(20));
  lives->ConsumeLife(false);
  EXPECT_EQ(Saved(), 3) << "the second life taken does not restart the clock";
  EXPECT_EQ(lives->ChargeRemainingTime.Value(), minutes(20));

  // These 20 minutes complete the first cooldown. One life is still missing, so a new full
  // cooldown of 30 minutes begins at once.
  Pass(minutes(20));
  EXPECT_EQ(Saved(), 4) << "30 minutes after the first";
  EXPECT_EQ(lives->ChargeRemainingTime.Value(), minutes(30));
  Pass(minutes(30));
  EXPECT_EQ(Saved(), 5);
  EXPECT_EQ(lives->ChargeRemainingTime.Value(), seconds(0));
  EXPECT_EQ(prefs->ResourcesData->LivesLastChargeTime(), 0) << "the clock stopped";
  Pass(minutes(90));
  EXPECT_EQ(Saved(), 5);
}

TEST_F(LifeManagerTest, ARestartCountsTheLivesChargedWhileTheGameWasClosed) {
  lives->ChangeLivesCount(-4);
  EXPECT_EQ(Saved(), 1);
  // 75 minutes hold two cooldowns of 30 with 15 left over: one life becomes three, and the next is
  // 15 minutes away. No frame runs after Start, so the catch-up has to happen while the new
  // manager is being set up.
  harness.Clock().Advance(minutes(75));
  Start();
  EXPECT_EQ(Saved(), 3);
  EXPECT_EQ(lives->ChargeRemainingTime.Value(), minutes(15));

  // Closed for longer than the whole refill: full, and the clock stopped.
  lives->ChangeLivesCount(-3);
  // From zero lives a full refill takes 5 x 30 = 150 minutes, far less than a day. The surplus
  // must neither push the count above 5 nor leave a charge time saved.
  harness.Clock().Advance(std::chrono::hours(24));
  Start();
  EXPECT_EQ(Saved(), 5);
  EXPECT_EQ(prefs->ResourcesData->LivesLastChargeTime(), 0);
}

TEST_F(LifeManagerTest, ChangesAreHeldBetweenZeroAndTheLimitAPassMayRaise) {
  passLimit.raised = 8;
  EXPECT_EQ(lives->GetMaximumLife(), 8);
  // 5 + 10 would be 15 and is held at the raised limit of 8; taking 20 off then stops at 0.
  lives->ChangeLivesCount(+10);
  EXPECT_EQ(Saved(), 8);
  EXPECT_EQ(lives->GetCurrentLives(), 8);
  lives->ChangeLivesCount(-20);
  EXPECT_EQ(Saved(), 0);
  lives->ConsumeLife(false);
  EXPECT_EQ(Saved(), 0) << "never below none";

  passLimit.raised.reset();
  lives->ChangeLivesCount(+10);
  EXPECT_EQ(Saved(), 5) << "the design's limit once no pass raises it";

  // Lives saved above the limit (the pass's ended) are shown up to it and never taken by a change.
  passLimit.raised = 8;
  lives->ChangeLivesCount(+3);
  passLimit.raised.reset();
  EXPECT_EQ(lives->GetCurrentLives(), 5);
  // Eight are saved against a limit of 5. Holding the sum to the limit would cut it to 5 and take
  // three lives away, so a gain here has to leave the 8 alone.
  lives->ChangeLivesCount(+1);
  EXPECT_EQ(Saved(), 8);
  // The life comes off the 8 saved, not off the 5 shown, which leaves 7.
  lives->ConsumeLife(false);
  EXPECT_EQ(Saved(), 7);
}

TEST_F(LifeManagerTest, AnInfiniteLifeTakesNoLifeAndHidesTheChargeTime) {
  lives->ChangeLivesCount(-1);
  // The negative offset puts the end ahead of now, not behind it: the last check finds ten minutes
  // remaining.
  prefs->ResourcesData->SetInfiniteLifeEndTime(storage::BinaryDate::LocalNow(-10 * storage::BinaryDate::Minute));
  harness.RunFrames(1);
  ASSERT_TRUE(lives->HasInfiniteLife.Value());
  lives->ConsumeLife(false);
  EXPECT_EQ(Saved(), 4);
  // One life is missing (4 of 5), so a charge would normally show. While the infinite life runs
  // the time reads zero instead.
  EXPECT_EQ(lives->ChargeRemainingTime.Value(), seconds(0));
  EXPECT_EQ(lives->InfiniteLifeRemainingTime.Value(), minutes(10));
}

}  // namespace
}  // namespace tilvane::economy
