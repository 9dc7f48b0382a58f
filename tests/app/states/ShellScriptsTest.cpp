/*
 * Exercises small scene scripts by building their objects in code, filling their public fields,
 * and moving simulated time forward through the harness. Results are read back from transforms,
 * colours, clip names, active flags and colliders. Most checks are placed a little before and a
 * little after the moment something is due, so the durations passed to the harness belong together
 * with the delays set on the scripts. The goat tests share a fixture of their own that wires two
 * models and a separate position player.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "app/states/IShineEffect.h"
#include "app/states/ParticleMove.h"
#include "app/states/RainbowRay.h"
#include "app/states/RainbowRayManager.h"
#include "app/states/ShineTimingController.h"
#include "app/states/SliderProgressIndicator.h"
#include "app/states/ascript_Goat.h"
#include "app/states/ascript_time.h"
#include "app/states/ascripts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Time.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

using namespace std::chrono;

class ShellScriptsTest : public testing::HarnessTest {};

TEST_F(ShellScriptsTest, ClockHandsFollowTheLocalTime) {
  auto& clock = engine::GameObject::Create("Clock").AddComponent<ascript_time>();
  clock.HandClock = &engine::GameObject::Create("Hour");
  clock.HandMinute = &engine::GameObject::Create("Minute");
  clock.HandSecond = &engine::GameObject::Create("Second");
  // 07:30:15 UTC in a zone two hours ahead: 09:30:15 on the device.
  harness.Clock().SetLocalOffset(hours(2), "Test/Plus2");
  harness.Clock().Set(sys_days(year(2025) / 3 / 14) + hours(7) + minutes(30) + seconds(15));
  harness.RunFrames(1);
  // The hour hand turns 30 degrees an hour plus half a degree a minute: 9 x 30 + 15 = 285. The
  // others turn 6 degrees a unit: 30 x 6 = 180 and 15 x 6 = 90. Without the zone offset the hour
  // hand would stand at -225.
  EXPECT_FLOAT_EQ(clock.HandClock->transform().Rotation(), -285.0f);
  EXPECT_FLOAT_EQ(clock.HandMinute->transform().Rotation(), -180.0f);
  EXPECT_FLOAT_EQ(clock.HandSecond->transform().Rotation(), -90.0f);

  // 14 o'clock counts as 2: 2 x 30 = 60, plus 59 / 2 cut down to 29, makes 89.
  EXPECT_EQ(ascript_time_ns::HourDegrees(14, 59), -89.0f) << "one degree every two whole minutes";
}

class RecordedShine final : public IShineEffect {
 public:
  void SetDuration(float seconds) override { duration = seconds; }
  void SetLoopDelay(float seconds) override { loopDelay = seconds; }
  void SetLoop(bool value) override { loop = value; }
  // Notes the time of the call and does not loop by itself, so a second entry could come only from
  // the controller calling again.
  void Play() override { plays.push_back(core::Time::CurrentTime()); }

  float duration = 0, loopDelay = 0;
  bool loop = false;
  std::vector<double> plays;
};

// Groups are 1.0 - 0.25 = 0.75 s apart, and the first one also waits a step: 0.75, 1.5, 2.25.
// Shines in the same group start together. All get the same duration and loop delay, which keeps
// the groups in step when the effects repeat.
TEST_F(ShellScriptsTest, ShineGroupsStartOneStepApartAndShareTheirPeriod) {
  auto& controller = engine::GameObject::Create("Shines").AddComponent<ShineTimingController>();
  controller.shineDuration = 1.0f;
  controller.overlapDuration = 0.25f;
  controller.extraLoopDelay = 0.5f;
  RecordedShine a, b, c, d;
  harness.RunFrames(1);
  const double start = core::Time::CurrentTime();
  controller.SetupShineTimings({{&a}, {&b, &c}, {&d}});

  // Long enough to pass the last start at 2.25 s, and to catch a controller that replays a shine
  // instead of leaving the repeat to it.
  harness.RunFor(3.0);
  // One and a half frames at 60 a second, since a start can fall only on a frame.
  const double tolerance = 1.5 / 60;
  const struct {
    RecordedShine* shine;
    double at;
  } expected[] = {{&a, 0.75}, {&b, 1.5}, {&c, 1.5}, {&d, 2.25}};
  for (const auto& e : expected) {
    ASSERT_EQ(e.shine->plays.size(), 1u) << "played once at " << e.at;
    EXPECT_NEAR(e.shine->plays[0] - start, e.at, tolerance);
    EXPECT_FLOAT_EQ(e.shine->duration, 1.0f);
    EXPECT_FLOAT_EQ(e.shine->loopDelay, 2.0f) << "0.5 + 0.75 x 2";
    EXPECT_TRUE(e.shine->loop);
  }
}

TEST_F(ShellScriptsTest, AParticleWrapsFromTheTopToTheLeftAndFromTheRightToTheTop) {
  auto& leaf = engine::GameObject::Create("Leaf");
  auto& mover = engine::GameObject::Create("Mover").AddComponent<ParticleMove>();
  mover.movingObject = &leaf;
  mover.speed = 2;
  const float dt = 0.5f;  // one unit a frame along a unit direction

  mover.direction = {0.0f, 1.0f, 0.0f};
  leaf.transform().SetPosition({5.0f, 17.5f, 0.0f});
  // The frame that begins at 17.5 just moves the leaf to 18.5. The next does not leave it at 19.5
  // but puts it at the left edge, at height 0.
  harness.RunFrames(1, dt);
  EXPECT_EQ(leaf.transform().Position(), engine::Vector3(5.0f, 18.5f, 0.0f)) << "below the top it only moves";
  harness.RunFrames(1, dt);
  EXPECT_EQ(leaf.transform().Position(), engine::Vector3(-20.0f, 0.0f, 0.0f)) << "out through the top";

  mover.direction = {1.0f, 0.0f, 0.0f};
  leaf.transform().SetPosition({19.5f, 3.0f, 0.0f});
  // The leaf would reach 20.5, beyond the right limit, and lands at (0, 20). That height is itself
  // past the top, so the following frame sends it left although the direction is horizontal.
  harness.RunFrames(1, dt);
  EXPECT_EQ(leaf.transform().Position(), engine::Vector3(0.0f, 20.0f, 0.0f)) << "past maxX, back at the top";
  harness.RunFrames(1, dt);
  EXPECT_EQ(leaf.transform().Position(), engine::Vector3(-20.0f, 0.0f, 0.0f)) << "at height 20, on to the left";
}

TEST_F(ShellScriptsTest, ARayWaitsItsDelayThenFliesAtFifteenUnitsASecondAndStopsOnItsTarget) {
  auto& ray = engine::GameObject::Create("Ray").AddComponent<RainbowRay>();
  ray.startPosition = {0.0f, 0.0f};
  ray.targetPosition = {0.0f, 30.0f};
  ray.delay = 1.0f;
  // A depth of 4 shows who owns the position: it survives while the ray waits, and becomes 0 once
  // the flight writes the two-dimensional points.
  ray.transform().SetPosition({0.0f, 0.0f, 4.0f});
  ray.goToTarget();
  EXPECT_FLOAT_EQ(ray.distance, 30.0f);

  harness.RunFor(0.9);
  EXPECT_FALSE(ray.goNow);
  EXPECT_EQ(ray.transform().Position(), engine::Vector3(0.0f, 0.0f, 4.0f)) << "still waiting";
  // 0.9 + 1.1 = 2 s in all. Half of the 2 s flight (30 units at 15 a second) is done, hence 15;
  // the tolerance of 0.5 is two frames of 0.25 units.
  harness.RunFor(1.1);  // set off at 1 s: one second of flight
  EXPECT_NEAR(ray.transform().Position().y, 15.0f, 0.5f);
  EXPECT_FLOAT_EQ(ray.transform().Position().z, 0.0f);
  // Now at 4 s, a second after landing, so a ray that overshot or kept moving would show.
  harness.RunFor(2.0);
  EXPECT_EQ(ray.transform().Position(), engine::Vector3(0.0f, 30.0f, 0.0f)) << "stops on the target";

  auto& still = engine::GameObject::Create("Still").AddComponent<RainbowRay>();
  // Start and target coincide, so distance and flight time are both 0; the ray must still end on a
  // valid position.
  still.startPosition = still.targetPosition = {2.0f, 3.0f};
  still.goToTarget();
  harness.RunFrames(2);
  EXPECT_EQ(still.transform().Position(), engine::Vector3(2.0f, 3.0f, 0.0f)) << "a zero flight is no division by zero";
}

TEST_F(ShellScriptsTest, TheRainbowSendsARayPerTargetAndStartsAgainFiveSecondsAfterTheLast) {
  engine::Resources::RegisterTemplate("Test/Rainbow", [](engine::GameObject&) {});
  engine::Resources::RegisterTemplate("Test/Ray", [](engine::GameObject& root) { root.AddComponent<RainbowRay>(); });
  auto& manager = engine::GameObject::Create("Sky").AddComponent<RainbowRayManager>();
  manager.rainbowPref = "Test/Rainbow";
  manager.rainbowRayPref = "Test/Ray";
  manager.rainbowPosition = {1.0f, 2.0f};
  manager.targetsList = {{10.0f, 2.0f}, {1.0f, 12.0f}};
  manager.delayPerRay = 0.5f;
  // The rainbow and its rays are spawned during this frame, so the fields above must be filled
  // before it.
  harness.RunFrames(1);

  ASSERT_TRUE(manager.Rainbow());
  EXPECT_EQ(manager.Rainbow()->transform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));
  ASSERT_EQ(manager.raysObjectList.size(), 2u);
  // A copy, because the manager puts new rays in its own list when it starts again. The references
  // turn false once their objects are destroyed, which is what the checks on the old rays rely on.
  std::vector<engine::Ref<engine::GameObject>> first = manager.raysObjectList;
  for (std::size_t i = 0; i < 2; ++i) {
    auto* ray = first[i]->GetComponent<RainbowRay>();
    EXPECT_EQ(ray->targetPosition, manager.targetsList[i]);
    EXPECT_FLOAT_EQ(ray->delay, 0.5f * static_cast<float>(i));
  }
  const engine::Ref<engine::GameObject> firstRainbow = manager.Rainbow();

  // The flights are long over: 9 units take 0.6 s, and 10 units after a delay of 0.5 s end at
  // about 1.17 s. The next run passes the 6 s mark, reaching 6.2 s.
  harness.RunFor(5.8);  // 0.5 x 2 + 5 = 6 s after the start
  EXPECT_EQ(first[0]->transform().Position(), engine::Vector3(10.0f, 2.0f, 0.0f)) << "landed and holding";
  EXPECT_TRUE(firstRainbow);
  harness.RunFor(0.4);
  EXPECT_FALSE(firstRainbow) << "the sky is cleared";
  EXPECT_FALSE(first[0]);
  EXPECT_FALSE(first[1]);
  ASSERT_TRUE(manager.Rainbow()) << "and lit again";
  EXPECT_TRUE(manager.raysObjectList[0]);
  EXPECT_EQ(harness.Engine().FindObjectsOfType<RainbowRay>().size(), 2u) << "nothing left behind";
}

TEST_F(ShellScriptsTest, TheProgressGlowFadesInHoldsAndIsGoneWhenTheBarIsDone) {
  auto& go = engine::GameObject::Create("Glow");
  auto& image = go.AddComponent<gui::Image>();
  auto& indicator = go.AddComponent<SliderProgressIndicator>();
  indicator.indicatorImage = &image;
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(image.color.a, 0.0f) << "hidden until played";

  // Fades in until 0.5 s, holds until 1.5 s, fades out until 2 s. The checks fall at 0.55, 1.45
  // and 2.05 s.
  indicator.Play(0.5f, 2.0f);
  harness.RunFor(0.55);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f);
  harness.RunFor(0.9);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f) << "held for 2 - 2 x 0.5 s";
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(image.color.a, 0.0f);

  // The hold is the total less both fades, never below 0: 2 - 2 x 1.5 = -1 gives 0, and a negative
  // total gives 0 too, while a fade of 0 leaves the full 2 s.
  const struct {
    float transition, total, hold;
  } holds[] = {{0.5f, 2.0f, 1.0f}, {1.5f, 2.0f, 0.0f}, {0.0f, 2.0f, 2.0f}, {0.5f, -1.0f, 0.0f}};
  for (const auto& h : holds)
    EXPECT_FLOAT_EQ(SliderProgressIndicator::HoldDelay(h.transition, h.total), h.hold) << h.transition << "/" << h.total;
}

class GoatTest : public ShellScriptsTest {
 protected:
  // Both models get the same state names, as one touch is expected to put the two in the same
  // state.
  anim::ClipPlayer& Model(const char* name) {
    auto& player = engine::GameObject::Create(name).AddComponent<anim::ClipPlayer>();
    for (const char* state : {"Walk Back", "Walk Start from sleep", "Stand Idle"}) player.AddClip(state, 1.0f, true);
    return player;
  }

  anim::ClipPlayer& cloth = Model("Cloth");
  anim::ClipPlayer& naked = Model("Naked");
  anim::ClipPlayer& position = engine::GameObject::Create("Position").AddComponent<anim::ClipPlayer>();
  engine::GameObject& house = engine::GameObject::Create("Housed");
  engine::GameObject& goatObject = engine::GameObject::Create("Goat");
  // Members are initialised in the order they are declared, so goatObject has to stay above this
  // line. The collider is not handed to the goat in SetUp; the tests expect the script to switch
  // the one on its own object.
  engine::BoxCollider2D& collider = goatObject.AddComponent<engine::BoxCollider2D>();
  ascript_Goat* goat = nullptr;

  void SetUp() override {
    position.AddClip("Goat_Sleep", 4.0f);
    position.AddClip("Goat_Wakeup", 1.0f);
    // The batch stays open until SetUp returns, so the component is added and its references
    // filled within it; keep the assignments inside that scope.
    engine::Engine::ActivationBatch batch(harness.Engine());
    goat = &goatObject.AddComponent<ascript_Goat>();
    goat->Goat_Model_Cloth = &cloth.gameObject();
    goat->Goat_Model_Naked = &naked.gameObject();
    goat->isHoused = &house;
    goat->goatPosition = &position.gameObject();
  }

  void ExpectModelsIn(const char* state) {
    EXPECT_EQ(cloth.CurrentStateName(), state);
    EXPECT_EQ(naked.CurrentStateName(), state);
  }
};

// The sleep clip lasts 4 s and the wake-up 1 s, so the cycle ends at 5 s, when the collider comes
// back on. The models change on their own schedule: by 3.1 s they are already rising while the
// position clip still sleeps.
TEST_F(GoatTest, ATouchSendsTheGoatToSleepAndWakesItAndASecondTouchMeanwhileIsIgnored) {
  goat->OnGoatHouseClick();
  ExpectModelsIn("Walk Back");
  EXPECT_EQ(position.CurrentClip(), "Goat_Sleep");
  EXPECT_FALSE(collider.Enabled());

  harness.RunFor(1.0);
  // Had this touch at 1 s restarted the cycle, the sleep clip would run until 5 s and the wake-up
  // check at 4.1 s would fail.
  goat->OnGoatHouseClick();
  harness.RunFor(2.1);  // 3.1 s after the first touch
  ExpectModelsIn("Walk Start from sleep");
  EXPECT_EQ(position.CurrentClip(), "Goat_Sleep") << "the wake-up waits for the sleep clip";
  harness.RunFor(1.0);
  EXPECT_EQ(position.CurrentClip(), "Goat_Wakeup");
  EXPECT_FALSE(collider.Enabled());
  harness.RunFor(1.0);  // 5.1 s
  ExpectModelsIn("Stand Idle");
  EXPECT_TRUE(collider.Enabled());
}

TEST_F(GoatTest, AGoatOutOfItsHouseIgnoresTouches) {
  house.SetActive(false);
  goat->OnGoatHouseClick();
  harness.RunFrames(1);
  EXPECT_TRUE(collider.Enabled());
  // Empty because no state was ever played on the model, so the touch had no effect at all.
  EXPECT_EQ(cloth.CurrentStateName(), "");
  EXPECT_FALSE(position.IsPlaying());
}

TEST_F(ShellScriptsTest, TheClockShowsTheTimeForFiveSecondsOnceTheRoomIsRenovated) {
  auto& script = engine::GameObject::Create("Kitchen").AddComponent<ascripts>();
  auto& room = engine::GameObject::Create("After");
  auto& pop = engine::GameObject::Create("TimeMiniPop");
  auto& clockCollider = engine::GameObject::Create("Clock").AddComponent<engine::CircleCollider2D>();
  pop.SetActive(false);
  // The room object stands for the renovated look; while it is inactive a touch on the clock does
  // nothing.
  room.SetActive(false);
  script.stateAfter = &room;
  script.TimeMiniPop = &pop;
  script.clockCollider = &clockCollider;

  script.OnClockClick();
  EXPECT_FALSE(pop.ActiveSelf()) << "not before the renovation";

  room.SetActive(true);
  script.OnClockClick();
  EXPECT_TRUE(pop.ActiveSelf());
  EXPECT_FALSE(clockCollider.Enabled());
  harness.RunFor(3.0);
  // At 3 s. If this touch started the five seconds anew, the pop-up would still be open at the
  // check at 5.1 s.
  script.OnClockClick();  // ignored: the collider is off
  harness.RunFor(2.1);
  EXPECT_FALSE(pop.ActiveSelf());
  EXPECT_TRUE(clockCollider.Enabled());
}

TEST_F(ShellScriptsTest, WallTouchesTurnTheWallsBlueThenWhite) {
  auto& script = engine::GameObject::Create("Kitchen").AddComponent<ascripts>();
  std::vector<engine::SpriteRenderer*> renderers;
  // Goes through the addresses of the script's fields, so each pass fills one field with a new
  // wall and keeps its renderer for the colour checks.
  for (engine::GameObject** wall : {&script.walls, &script.KitchenWallShadow, &script.KitchenWallUp}) {
    *wall = &engine::GameObject::Create("Wall");
    renderers.push_back(&(*wall)->AddComponent<engine::SpriteRenderer>());
  }
  script.wallWhite = engine::Color::FromHex("#F4F1EA");
  script.wallBlue = engine::Color::FromHex("#6FA8DC");

  script.OnWallClick();
  // The id moves together with the colour: 1 goes with blue, 2 with white, and all three renderers
  // must change on the same touch.
  EXPECT_EQ(script.wallMaterialID, 1);
  for (auto* renderer : renderers) EXPECT_EQ(renderer->color, script.wallBlue);
  script.OnWallClick();
  EXPECT_EQ(script.wallMaterialID, 2);
  for (auto* renderer : renderers) EXPECT_EQ(renderer->color, script.wallWhite);
}

}  // namespace
}  // namespace tilvane::app
