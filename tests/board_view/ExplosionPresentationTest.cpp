/*
 * Checks how an explosion or a booster strike turns into pushes on the board and on its stacks.
 * The handler under test turns shake records into impulses on a ShakeController and shockwave
 * records into energy, delay and rate written to the gravity data of nearby stacks. The fixture
 * wires it to real components through a container, so a test first places stacks and fills the
 * tuning, then asks for the handler, applies an impact and reads the results back. Delayed effects
 * need the harness to run frames, while undelayed ones show at once. The last test covers the
 * parser that refuses bad tuning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/ExplosionPresentationHandler.h"
#include "board_view/ShakeController.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using engine::Vector2;

// A board of loose cells whose stacks stand where each test puts them, a shaker on the board's root and no
// camera, so a board push is the impact's position times its intensity.
class ExplosionPresentationTest : public testing::HarnessTest {
 protected:
  // The container gets the fixture's own `parameters` object, so a test can still fill or replace
  // the tuning after this constructor has run, as long as it does so before it applies an impact.
  ExplosionPresentationTest() {
    piece.isAffectedByGravity = true;
    pinned.isAffectedByGravity = false;
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    shaker = &engine::GameObject::Create("Board").AddComponent<ShakeController>();
    di::DiContainer& c = scope.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<ShakeController>().FromInstance(*shaker);
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindInterfacesAndSelfTo<ExplosionPresentationHandler>().AsSingle();
  }
  // The time scale is static state that outlives the fixture. Without this reset, a test that
  // doubles or stops the clock would change the timing of whatever runs after it.
  ~ExplosionPresentationTest() override { core::Time::SetTimeScale(1.0f); }

  // A stack of one piece at `position`, on a cell of its own.
  board::ItemStack& Stack(Vector2 position, const board::ItemModel& model, bool resting = true) {
    // `next` gives every stack a new column in row 0, so no two stacks share a cell. These grid
    // coordinates have nothing to do with `Position`, which is set separately and is what the
    // distances in the tests are measured from.
    board::Slot& slot = scope.AddSlot({next++, 0});
    const board::ItemModel* models[] = {&model};
    slot.SetCurrentItemStack(board::ItemStack::CreateItemStack(models));
    slot.CurrentItemStack->Position = position;
    if (!resting) slot.CurrentItemStack->GravityData.SetGravityState(board::GravityState::Falling);
    return *slot.CurrentItemStack;
  }
  // Finishes the board before it resolves the handler, so stacks and cells have to be added first.
  // The tests below call it after their last `Stack` or `AddSlot`.
  ExplosionPresentationHandler& Handler() {
    scope.FinishBoard();
    return scope.Get<ExplosionPresentationHandler>();
  }
  // With an intensity of 1, the expected energy in the tests is the bare falloff with distance.
  // The random offset is left at its default, and a test that wants a spread sets it on the
  // returned copy.
  static app::ShockwaveImpactConfig Wave(float radius, float propagation) {
    app::ShockwaveImpactConfig wave;
    wave.impactIntensity = 1.0f;
    wave.radius = radius;
    wave.propagationDelay = propagation;
    return wave;
  }

  // Stacks are built from pointers to these models. Members are destroyed in reverse order, so
  // declaring the models and `parameters` before `scope` keeps them alive until the board and its
  // container are gone.
  board::ItemModel piece;
  board::ItemModel pinned;
  app::Match3PresentationParameters parameters;
  app::CoroutineHandler* coroutines = nullptr;
  ShakeController* shaker = nullptr;
  board::testing::BoardTestScope scope;
  std::int32_t next = 0;
};

// Energy falls off linearly as 1 - distance / radius, and the delay grows as propagation *
// distance / radius. For `near`, 0.5 away with radius 2, that is 1 - 0.25 = 0.75 and 0.4 * 0.25 =
// 0.1 s. For `far`, 1.5 away, it is 0.25 and 0.3 s, pointing down because the stack lies below the
// impact.
TEST_F(ExplosionPresentationTest, ARadialWavePushesRestingStacksOutwardsWeakerAndLaterWithDistance) {
  board::ItemStack& near = Stack({0.5f, 0.0f}, piece);
  board::ItemStack& far = Stack({0.0f, -1.5f}, piece);
  board::ItemStack& atImpact = Stack({0.0f, 0.0f}, piece);
  board::ItemStack& onTheRim = Stack({2.0f, 0.0f}, piece);
  board::ItemStack& falling = Stack({0.5f, 0.5f}, piece, false);
  board::ItemStack& fixed = Stack({-0.5f, 0.0f}, pinned);
  Handler().ApplyImpact(Wave(2.0f, 0.4f), {0.0f, 0.0f}, 0.0f);

  EXPECT_NEAR(near.GravityData.ImpactEnergy.x, 0.75f, 1e-5f);
  EXPECT_NEAR(near.GravityData.ImpactEnergy.y, 0.0f, 1e-5f);
  EXPECT_NEAR(near.GravityData.ImpactDelay, 0.1f, 1e-5f);
  // The rate is the energy divided by the delay: 0.75 / 0.1 = 7.5 per second.
  EXPECT_NEAR(near.GravityData.ImpactRate.x, 7.5f, 1e-4f);
  EXPECT_NEAR(near.GravityData.ImpactRate.y, 0.0f, 1e-5f);
  EXPECT_NEAR(far.GravityData.ImpactEnergy.y, -0.25f, 1e-5f);
  EXPECT_NEAR(far.GravityData.ImpactDelay, 0.3f, 1e-5f);
  // Four different reasons to be left alone: a stack on the impact has no outward direction, one
  // at exactly the radius has a falloff of 0, a falling one is not at rest, and the last one's
  // model is not affected by gravity. The rate of {1, 1} is the value of gravity data that no wave
  // has written to.
  for (board::ItemStack* untouched : {&atImpact, &onTheRim, &falling, &fixed}) {
    EXPECT_EQ(untouched->GravityData.ImpactEnergy, Vector2{});
    EXPECT_EQ(untouched->GravityData.ImpactDelay, 0.0f);
    EXPECT_EQ(untouched->GravityData.ImpactRate, (Vector2{1.0f, 1.0f}));
  }
}

// For a rocket wave only the distance across the rocket's line counts towards the falloff. One row
// away with radius 3 gives 1 - 1/3 = 2/3, two rows give 1/3, and three rows reach the radius and
// get nothing.
TEST_F(ExplosionPresentationTest, AHorizontalRocketWaveSparesItsOwnRowAndReachesFartherRowsWeakerAndLater) {
  board::ItemStack& ownRow = Stack({1.0f, 0.0f}, piece);
  board::ItemStack& oneUp = Stack({2.0f, 1.0f}, piece);
  board::ItemStack& twoDown = Stack({2.0f, -2.0f}, piece);
  board::ItemStack& outOfReach = Stack({0.0f, 3.0f}, piece);
  app::ShockwaveImpactConfig wave = Wave(3.0f, 0.3f);
  wave.rocketWaveHorizontal = true;
  wave.rocketWaveDelayPerUnit = 0.05f;
  Handler().ApplyImpact(wave, {0.0f, 0.0f}, 0.0f);

  EXPECT_EQ(ownRow.GravityData.ImpactEnergy, Vector2{});
  EXPECT_EQ(outOfReach.GravityData.ImpactEnergy, Vector2{});
  // The wave pulls both components against the stack's side of the impact.
  EXPECT_NEAR(oneUp.GravityData.ImpactEnergy.x, -2.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(oneUp.GravityData.ImpactEnergy.y, -2.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(twoDown.GravityData.ImpactEnergy.x, -1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(twoDown.GravityData.ImpactEnergy.y, 1.0f / 3.0f, 1e-5f);
  // The delay has two parts: the time for the rocket to pass along its row, 2 units * 0.05 = 0.1
  // s, and the time for the wave to spread across rows, 0.3 * 1/3 = 0.1 s for `oneUp` and 0.3 *
  // 2/3 = 0.2 s for `twoDown`.
  EXPECT_NEAR(oneUp.GravityData.ImpactDelay, 2 * 0.05f + 0.3f / 3.0f, 1e-5f);
  EXPECT_NEAR(twoDown.GravityData.ImpactDelay, 2 * 0.05f + 0.3f * 2.0f / 3.0f, 1e-5f);
  // Only the spreading part of the delay enters the rate: (2/3) / 0.1 = 20/3, not (2/3) / 0.2. The
  // rate is positive even though the energy along x is negative.
  EXPECT_NEAR(oneUp.GravityData.ImpactRate.x, 20.0f / 3.0f, 1e-4f);
}

TEST_F(ExplosionPresentationTest, AnExplosionPlaysItsKindsShakesAndWavesWithOneRandomFactor) {
  board::ItemStack& stack = Stack({1.0f, 0.0f}, piece);
  // The shake's three numbers are delay, intensity and random offset. With no delay the pushes are
  // there as soon as `Apply` returns, so this test runs no frames.
  app::ExplosionShakeImpactConfig shake{board::ExplosionType::Bomb, {0.0f, 1.0f, 0.5f}};
  app::ExplosionShockwaveImpactConfig wave{board::ExplosionType::Bomb, Wave(2.0f, 0.0f)};
  wave.impact.impactIntensityRandomOffset = 0.5f;
  parameters.explosionShakes = {shake, {board::ExplosionType::VerticalRocket, {0.0f, 9.0f, 0.0f}}, shake};
  parameters.explosionShockwaves = {wave};
  board::Slot impact({5, 5});
  impact.Position = {2.0f, 0.0f};
  ExplosionPresentationHandler& handler = Handler();

  handler.Apply(impact, board::ExplosionType::Bomb);
  ASSERT_EQ(shaker->Impulses().size(), 2u) << "both bomb shakes, not the rocket's";
  // The push is position times intensity and the impact stands at x = 2, so halving x recovers the
  // drawn intensity, which must lie within 1 ± 0.5.
  const float intensity = shaker->Impulses()[0].x / 2.0f;
  EXPECT_GE(intensity, 0.5f);
  EXPECT_LE(intensity, 1.5f);
  EXPECT_EQ(shaker->Impulses()[1], shaker->Impulses()[0]);
  // The stack is 1 unit to the left of the impact in a wave of radius 2, so its falloff is 0.5 and
  // its direction is negative. A drawn intensity of 1.2 would give a push of 2.4 and an energy of
  // -0.6. Separate draws for shake and wave would break this match.
  EXPECT_NEAR(stack.GravityData.ImpactEnergy.x, -intensity * 0.5f, 1e-5f) << "the wave drew the same factor";

  handler.Apply(impact, board::ExplosionType::Rainbow);
  EXPECT_EQ(shaker->Impulses().size(), 2u) << "a kind without records shows nothing";
}

TEST_F(ExplosionPresentationTest, TheShippedHammerAndSledgehammerStrikesKickTheBoardAwayFromTheirCell) {
  // Assigns into the object the container already refers to, so the handler works with the shipped
  // tuning. It has to come before `cases`, which keeps references into `parameters`.
  parameters = app::ConfigAssets::Load<app::Match3PresentationParameters>();
  board::Slot& slot = scope.AddSlot({3, 2});
  slot.Position = {3.0f, 2.0f};
  ExplosionPresentationHandler& handler = Handler();
  const struct {
    const char* booster;
    void (ExplosionPresentationHandler::*strike)(const board::Slot&);
    const app::ShakeImpactConfig& shake;
  } cases[] = {
      {"hammer", &ExplosionPresentationHandler::ApplyHammer, parameters.hammerShake},
      {"sledgehammer", &ExplosionPresentationHandler::ApplySledgehammer, parameters.sledgehammerShake},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.booster);
    const std::size_t before = shaker->Impulses().size();
    (handler.*c.strike)(slot);
    // The wait comes from the shipped delay plus a small margin, so retuning the delay does not
    // break the test.
    harness.RunFor(c.shake.delay + 0.05);
    ASSERT_EQ(shaker->Impulses().size(), before + 1) << "one push of the board per strike";
    const Vector2 impulse = shaker->Impulses().back();
    // The shipped numbers are not repeated here, only their bounds. A lowest intensity above 0
    // matters because a negative draw would turn the kick towards the cell's opposite side. With
    // the cell at x = 3, the push along x must lie between 3 * low and 3 * high.
    const float low = c.shake.impactIntensity - c.shake.impactIntensityRandomOffset;
    const float high = c.shake.impactIntensity + c.shake.impactIntensityRandomOffset;
    EXPECT_GT(low, 0.0f);
    EXPECT_NEAR(impulse.y / impulse.x, 2.0f / 3.0f, 1e-4f) << "along the line from the view's centre to the cell";
    EXPECT_GE(impulse.x, 3.0f * low - 1e-4f);
    EXPECT_LE(impulse.x, 3.0f * high + 1e-4f);
  }
}

TEST_F(ExplosionPresentationTest, ADelayedImpactWaitsRealTimeScaledByTheGameSpeed) {
  app::ShakeImpactConfig shake{0.3f, 1.0f, 0.0f};
  ExplosionPresentationHandler& handler = Handler();

  // The delay is divided by the time scale: 0.3 / 2 = 0.15 s. The two runs bracket that moment,
  // with nothing at 0.13 s and the push present at 0.17 s.
  core::Time::SetTimeScale(2.0f);
  handler.ApplyImpact(shake, {1.0f, 0.0f}, 0.0f);
  EXPECT_TRUE(shaker->Impulses().empty()) << "the caller is not held up";
  harness.RunFor(0.13);
  EXPECT_TRUE(shaker->Impulses().empty());
  harness.RunFor(0.04);
  ASSERT_EQ(shaker->Impulses().size(), 1u) << "150 ms of real time at double speed";

  // At a time scale of 0 that division has no finite result, so the handler must not wait at all.
  // The count goes to 2 without a frame being run.
  core::Time::SetTimeScale(0.0f);
  handler.ApplyImpact(shake, {1.0f, 0.0f}, 0.0f);
  EXPECT_EQ(shaker->Impulses().size(), 2u) << "paused, the impact applies at once";
}

TEST_F(ExplosionPresentationTest, TheShakenBoardSpringsBackToRest) {
  // Called only to finish the board, since the push below goes straight to the shaker. Six frames
  // later the board must be visibly off its place, and after three more seconds back within 0.001
  // of it.
  Handler();
  harness.RunFrames(1);
  shaker->ApplyImpact({3.0f, 0.0f});
  harness.RunFrames(6);
  EXPECT_GT(shaker->transform().LocalPosition().x, 0.01f);
  harness.RunFor(3.0);
  EXPECT_NEAR(shaker->transform().LocalPosition().x, 0.0f, 1e-3f);
}

// A tuning file with a bad shake or wave gives no tuning at all, and its error names the file and the field.
TEST(ImpactTuningTest, ABadShakeOrWaveRecordIsRefusedNamingTheFileAndTheField) {
  // `field` is the part of the message that must appear. Where a valid record precedes the bad
  // one, index 1 shows that records are counted from 0 and that the error points at the bad one.
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {R"({"explosionShakes": [{"explosionType": 2, "impact": {}}, {"explosionType": 40, "impact": {}}]})",
       "explosionShakes[1].explosionType: 40 is not an ExplosionType"},
      {R"({"explosionShockwaves": [{"explosionType": -1, "impact": {"radius": 2}}]})",
       "explosionShockwaves[0].explosionType: -1 is not an ExplosionType"},
      {R"({"explosionShockwaves": [{"explosionType": 2, "impact": {"radius": 0}}]})",
       "explosionShockwaves[0].impact.radius: value 0 is not above 0"},
      {R"({"sledgehammerShockwaves": [{"radius": 2}, {"radius": -1.5}]})", "sledgehammerShockwaves[1].radius"},
      {R"({"hammerShockwave": {"radius": 2, "propagationDelay": -0.1}})", "hammerShockwave.propagationDelay: negative"},
      {R"({"magicHatShake": {"delay": -1}})", "magicHatShake.delay: negative value -1"},
      {R"({"explosionShakes": [{"explosionType": 2, "impact": {"delay": -0.25}}]})",
       "explosionShakes[0].impact.delay: negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Stays empty if `Parse` throws. If a bad text were accepted, `tuning` would hold a value and
    // `error` would be empty, so all three checks would fail. An exception of another type is not
    // caught here and fails the test by itself.
    std::optional<app::Match3PresentationParameters> tuning;
    std::string error;
    try {
      tuning = app::ConfigAssets::Parse<app::Match3PresentationParameters>(c.text, "config/app/Match3Presentation.json");
    } catch (const app::ConfigLoadError& e) {
      error = e.what();
    }
    EXPECT_FALSE(tuning.has_value());
    EXPECT_NE(error.find("config/app/Match3Presentation.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace tilvane::board_view
