/*
 * Runs the views of planes, rockets, bombs, rainbow glows, rays and markers through their lives:
 * creation at a cell, animation, callback and removal. Small fixtures register templates with
 * invented short durations and bind the tuning, and the views are made through container factories
 * or handlers before the harness advances time to just before and just after each expected moment.
 * An engine::Ref tells whether a view still exists once its plain reference can no longer be used.
 * The last fixture leaves the invented templates behind and checks that the game's shipped
 * templates, skeleton catalogue and item data fit what the views play. The skeleton catalogue is
 * shared static state, so fixtures that set it reset it afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board_view/AppleBasketTargetController.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/BombEffectController.h"
#include "board_view/CounterBadgeController.h"
#include "board_view/IceCreamPresentationHandler.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ObjectMovementToTargetController.h"
#include "board_view/PaperPlaneEffectController.h"
#include "board_view/PowerUpPlacementEffectController.h"
#include "board_view/PowerUpPlacementPresentationHandler.h"
#include "board_view/RainbowEffectController.h"
#include "board_view/RainbowPresentationHandler.h"
#include "board_view/RainbowTargetController.h"
#include "board_view/RocketEffectController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/anim/SkeletonData.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::ExplosionType;
using board::Side;

// Both rocket directions share one animation, and a plane carrying another plane flies the plain
// one, since that pair is told apart by its particles instead.
TEST(ExplosiveEffectsTest, APaperPlanesFlightShowsWhatItCarries) {
  const struct {
    ExplosionType carried;
    std::string_view animation;
  } cases[] = {
      {ExplosionType::None, "to_slot"},
      {ExplosionType::Bomb, "to_slot_with_bomb"},
      {ExplosionType::VerticalRocket, "to_slot_with_rocket"},
      {ExplosionType::HorizontalRocket, "to_slot_with_rocket"},
      {ExplosionType::PaperPlane, "to_slot"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PaperPlaneEffectController::FlightAnimationName(c.carried), c.animation)
        << static_cast<int>(c.carried);

  app::Match3PresentationParameters parameters;
  EXPECT_FLOAT_EQ(PaperPlaneEffectController::TimeScale(parameters), 1.0f);
  // The time scale is the authored flight length over the wanted one: 2.333 / 1.1665 = 2, so the
  // animation plays twice as fast. Untouched parameters give 1.
  parameters.paperPlaneDesiredAnimationDuration = 2.333f / 2.0f;
  EXPECT_FLOAT_EQ(PaperPlaneEffectController::TimeScale(parameters), 2.0f);
}

// Angles are degrees counted anticlockwise from the right, so down is 270 and not -90. A diagonal
// or null side throws instead of falling back to some direction, so a caller has to pass one of
// the four straight sides.
TEST(ExplosiveEffectsTest, ARocketHalfFacesAndStepsAlongAStraightSideOnly) {
  const struct {
    Side side;
    float angle;
    engine::Vector2 step;
  } cases[] = {
      {Side::Right, 0.0f, {1.0f, 0.0f}},
      {Side::Top, 90.0f, {0.0f, 1.0f}},
      {Side::Left, 180.0f, {-1.0f, 0.0f}},
      {Side::Bottom, 270.0f, {0.0f, -1.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RocketEffectController::DirectionAngle(c.side), c.angle);
    EXPECT_EQ(RocketEffectController::DirectionVector(c.side), c.step);
  }
  for (Side diagonal : {Side::TopRight, Side::BottomLeft, Side::Null}) {
    EXPECT_THROW(RocketEffectController::DirectionAngle(diagonal), std::out_of_range);
    EXPECT_THROW(RocketEffectController::DirectionVector(diagonal), std::out_of_range);
  }
}

// Neither cell is given a position here, so the distance comes from grid coordinates: from (4, 4)
// to (4, 6) is 2 cells. A line that hit nothing is described by naming the origin as its own last
// cell, which gives 0.
TEST(ExplosiveEffectsTest, ARocketHalfThatHitNothingTravelsNoCells) {
  board::Slot origin({4, 4});
  board::Slot blocker({4, 6});
  EXPECT_EQ(RocketEffectController::CellsTravelled({&origin, &origin, Side::Top, false}), 0);
  EXPECT_EQ(RocketEffectController::CellsTravelled({&origin, &blocker, Side::Top, true}), 2);
}

// A plane template with its skeleton, target bone, target burst and both particle sets; flights stretched to 1 s.
class PaperPlaneFlightTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    // The flight animations keep the authored length of 2.333 s, while the two turns are shorter
    // at 0.5 s, so a test can tell the end of the turn from the end of the flight.
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(R"({"skeletons": {"plane": {"animations": {
        "to_slot": 2.333, "to_slot_with_bomb": 2.333, "to_slot_with_rocket": 2.333, "cw": 0.5, "ccw": 0.5}}}})"));
    engine::Resources::RegisterTemplate("plane", [](engine::GameObject& root) {
      auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
      skeleton.skeletonDataName = "plane";
      auto& view = root.AddComponent<PaperPlaneEffectController>();
      view.skeletonAnimation = &skeleton;
      // The bone and the burst are children of the plane, so they would be carried along as it
      // moves unless the view keeps placing them on the target.
      view.targetBone = &engine::GameObject::Create("bone", &root.transform()).transform();
      view.targetParticle = &engine::GameObject::Create("burst", &root.transform());
      view.targetParticleDuration = 0.5f;
      view.singleExplosionParticles = &engine::GameObject::Create("single", &root.transform());
      view.doubleExplosionParticles = &engine::GameObject::Create("double", &root.transform());
      // Both particle sets start hidden, so a set found active later was switched on by the view.
      view.singleExplosionParticles->SetActive(false);
      view.doubleExplosionParticles->SetActive(false);
    });
    // Together with the 2.333 s animations this gives a time scale of 2.333, and the flight takes
    // 1 s on the harness clock.
    parameters.paperPlaneDesiredAnimationDuration = 1.0f;
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    di::DiContainer& c = context.Container();
    // The bindings come before `context.Start()`, and the factory is resolved only after it.
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindFactory<PaperPlaneEffectController::Factory>().FromComponentInNewTemplate("plane");
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // The callback holds `landings` by reference, so the counter has to outlive any frame in which
  // the plane can land. Cell positions must be set before this call, because the plane is put on
  // its origin while it is being created.
  PaperPlaneEffectController& Fly(ExplosionType carried, int& landings) {
    board::PaperPlaneEffectData data;
    data.OriginSlot = &origin;
    data.TargetSlot = &target;
    data.CombinationExplosionType = carried;
    data.OnComplete = [&landings] { ++landings; };
    return *context.Container().Resolve<PaperPlaneEffectController::Factory>().Create(std::move(data));
  }

  // The container refers to `parameters` and the flight data points at both cells. They are
  // declared before `context`, so they are destroyed after it.
  board::Slot origin{{0, 4}};
  board::Slot target{{6, 1}};
  app::Match3PresentationParameters parameters;
  di::Context context;
  app::CoroutineHandler* coroutines = nullptr;
};

TEST_F(PaperPlaneFlightTest, APlaneFliesWhatItCarriesToItsTargetLandsOnceShowsItsBurstAndGoes) {
  origin.Position = {0.0f, 4.0f};
  target.Position = {6.0f, 1.0f};
  int landings = 0;
  PaperPlaneEffectController& plane = Fly(ExplosionType::VerticalRocket, landings);
  // The view destroys itself after its burst. From then on `plane` dangles and only this reference
  // may be asked.
  const engine::Ref<PaperPlaneEffectController> alive(plane);
  EXPECT_EQ(plane.transform().Position(), (engine::Vector3{0.0f, 4.0f, 0.0f}));
  EXPECT_EQ(plane.targetBone->Position(), (engine::Vector3{6.0f, 1.0f, 0.0f}));
  // The template leaves the burst active, so it is the view that hides it on creation. Otherwise
  // it would show at the target before the plane lands.
  EXPECT_FALSE(plane.targetParticle->ActiveSelf());
  // The animations and particles are read only after a first frame, while the positions above are
  // already right without one.
  harness.Frame();
  // Track 0 plays the flight and track 1 the turn over it. The test accepts either turning
  // direction.
  anim::AnimationState& state = plane.skeletonAnimation->GetAnimationState();
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "to_slot_with_rocket");
  const std::string turn = state.GetCurrent(1)->AnimationName();
  EXPECT_TRUE(turn == "cw" || turn == "ccw") << turn;
  EXPECT_TRUE(plane.singleExplosionParticles->ActiveSelf());
  EXPECT_FALSE(plane.doubleExplosionParticles->ActiveSelf());

  harness.RunFor(0.5);
  // Halfway between (0, 4) and (6, 1) is (3, 2.5). The tolerance allows for the extra frame
  // already run and for the frame length.
  EXPECT_NEAR(plane.transform().Position().x, 3.0f, 0.3f) << "half way through the flight, half way there";
  EXPECT_NEAR(plane.transform().Position().y, 2.5f, 0.3f);
  // The bone is a child of a plane that has moved about 3 units, so an unchanged world position
  // shows that the view corrects it during the flight.
  EXPECT_EQ(plane.targetBone->Position(), (engine::Vector3{6.0f, 1.0f, 0.0f})) << "the target stays put";
  EXPECT_TRUE(plane.skeletonAnimation->IsActiveAndEnabled());
  // About 0.9 s in, the 0.5 s turn has ended but the 1 s flight has not. Landing on the end of the
  // wrong track would show up here.
  harness.RunFor(0.4);
  EXPECT_EQ(landings, 0) << "the turn's end is not the landing";
  // At about 1.1 s the flight is over. The skeleton and particles go off at once, but the object
  // itself stays to carry its 0.5 s burst.
  harness.RunFor(0.2);
  EXPECT_EQ(landings, 1) << "the authored 2.333 s flight lasts the wanted second";
  EXPECT_TRUE(plane.targetParticle->ActiveSelf());
  EXPECT_EQ(plane.targetParticle->transform().Position(), (engine::Vector3{6.0f, 1.0f, 0.0f}));
  EXPECT_FALSE(plane.skeletonAnimation->IsActiveAndEnabled()) << "a landed plane is not drawn over the piece it hit";
  EXPECT_FALSE(plane.singleExplosionParticles->ActiveSelf());
  // The burst ends at about 1.5 s and this run goes on to about 1.7 s, so the object must be gone
  // and the landing must not have been reported again.
  harness.RunFor(0.6);
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(alive);
}

// What the plane carries selects both things checked here: `PaperPlane` maps to the plain flight
// and is also what swaps the single particles for the double ones.
TEST_F(PaperPlaneFlightTest, TwoPlanesTogetherFlyPlainWithTheDoubleParticles) {
  int landings = 0;
  PaperPlaneEffectController& plane = Fly(ExplosionType::PaperPlane, landings);
  harness.Frame();
  EXPECT_EQ(plane.skeletonAnimation->GetAnimationState().GetCurrent(0)->AnimationName(), "to_slot");
  EXPECT_TRUE(plane.doubleExplosionParticles->ActiveSelf());
  EXPECT_FALSE(plane.singleExplosionParticles->ActiveSelf());
}

// Adds nothing to the harness. The test registers its own template and context, because the other
// fixtures here have no use for a blast.
class BombBlastTest : public testing::HarnessTest {};

TEST_F(BombBlastTest, ABlastStandsOnItsCellLightsItsOwnParticlesAndGoesAfterItsDuration) {
  engine::Resources::RegisterTemplate("blast", [](engine::GameObject& root) {
    auto& view = root.AddComponent<BombEffectController>();
    view.duration = 1.0f;
    view.singleExplosionParticles = &engine::GameObject::Create("single", &root.transform());
    view.doubleExplosionParticles = &engine::GameObject::Create("double", &root.transform());
    view.singleExplosionParticles->SetActive(false);
    view.doubleExplosionParticles->SetActive(false);
  });
  auto& coroutines = engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::Context context;
  context.Container().Bind<app::CoroutineHandler>().FromInstance(coroutines);
  context.Container().BindFactory<BombEffectController::Factory>().FromComponentInNewTemplate("blast");
  context.Start();
  board::Slot cell({3, 2});
  cell.Position = {3.0f, 2.0f};
  // Two blasts run one after the other from the same factory, the first of which must be gone
  // before the second starts. With a duration of 1 s, each is still there after a frame and 0.9 s
  // and gone 0.2 s later.
  for (bool isDouble : {false, true}) {
    BombEffectController& blast = *context.Container().Resolve<BombEffectController::Factory>().Create({&cell, isDouble});
    const engine::Ref<BombEffectController> alive(blast);
    EXPECT_EQ(blast.transform().Position(), (engine::Vector3{3.0f, 2.0f, 0.0f}));
    harness.Frame();
    // Checked both ways round, so a view that lit both sets or neither would fail.
    EXPECT_EQ(blast.singleExplosionParticles->ActiveSelf(), !isDouble);
    EXPECT_EQ(blast.doubleExplosionParticles->ActiveSelf(), isDouble);
    harness.RunFor(0.9);
    EXPECT_TRUE(alive);
    harness.RunFor(0.2);
    EXPECT_FALSE(alive) << "double: " << isDouble;
  }
}

// The rocket, glow, ray and marker templates with their visible parts; propagation 0.1 s a cell after 0.2 s.
class ExplosiveViewTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    // Each animation is given a length of its own where the tests need to tell moments apart, such
    // as 0.3 s for "appear" and 0.4 s for "explosion".
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(R"({"skeletons": {
        "rocket": {"animations": {"idle": 1.0}},
        "rainbow": {"animations": {"explosion_loop": 0.5, "explosion_double": 0.5, "explosion": 0.4,
                                   "appear": 0.3}},
        "superBall": {"animations": {"explosion_loop": 0.5, "explosion": 0.4}}}})"));
    engine::Resources::RegisterTemplate("rocketHalf", [](engine::GameObject& root) {
      auto& view = root.AddComponent<RocketEffectController>();
      // The skeleton sits on a child object, so the view can hide it along with the trail and
      // flame while the rocket half itself stays active.
      auto& skeletonObject = engine::GameObject::Create("skeleton", &root.transform());
      view.skeletonAnimation = &skeletonObject.AddComponent<anim::SkeletonAnimation>();
      view.skeletonAnimation->skeletonDataName = "rocket";
      view.trail = &engine::GameObject::Create("trail", &root.transform());
      view.flame = &engine::GameObject::Create("flame", &root.transform());
    });
    engine::Resources::RegisterTemplate("glow", [](engine::GameObject& root) {
      auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
      skeleton.skeletonDataName = "rainbow";
      auto& view = root.AddComponent<RainbowEffectController>();
      view.skeletonAnimation = &skeleton;
      // These are template names, not objects. The two empty templates registered below exist so
      // that the glow can create its burst by name.
      view.singleRainbowEffect = "singleBurst";
      view.doubleRainbowEffect = "doubleBurst";
      // Kept apart from the 0.5 s length of "explosion_double", so a test can see which of the two
      // ends a double glow.
      view.doubleRainbowDestroyDelay = 0.6f;
      view.superRainbowBallAnimation = "superBall";
    });
    engine::Resources::RegisterTemplate("singleBurst", [](engine::GameObject&) {});
    engine::Resources::RegisterTemplate("doubleBurst", [](engine::GameObject&) {});
    engine::Resources::RegisterTemplate("ray", [](engine::GameObject& root) {
      auto& view = root.AddComponent<RainbowTargetController>();
      view.rayEffect = &engine::GameObject::Create("ray", &root.transform());
      view.targetIdleEffect = &engine::GameObject::Create("idle", &root.transform());
      view.targetExplosionEffect = &engine::GameObject::Create("burst", &root.transform());
      for (engine::GameObject* part : {view.rayEffect, view.targetIdleEffect, view.targetExplosionEffect})
        part->SetActive(false);
    });
    engine::Resources::RegisterTemplate("marker", [](engine::GameObject& root) {
      root.AddComponent<PowerUpPlacementEffectController>();
    });
    // A rocket line waits 0.2 s and then covers a cell every 0.1 s. The warhead offset is in
    // cells, so with the slot width of 2 set below it is 0.5 * 2 = 1 unit.
    parameters.rocketExplosionPropagationDelay = 0.1f;
    parameters.rocketExplosionInitialDelay = 0.2f;
    parameters.rocketWarHeadMoveOffset = 0.5f;
    // A ray flies for 0.4 s, and its burst stays for 0.3 s before the ray is removed.
    parameters.rainbowTargetAttackAnimation.Duration = 0.4f;
    parameters.rainbowTargetEffectDestroyDelay = 0.3f;
    layouts.SlotSize = {2.0f, 2.0f};
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.Bind<board::LayoutsConfig>().FromInstance(layouts);
    c.BindFactory<RocketEffectController::Factory>().FromComponentInNewTemplate("rocketHalf");
    c.BindFactory<RainbowEffectController::Factory>().FromComponentInNewTemplate("glow");
    c.BindFactory<RainbowTargetController::Factory>().FromComponentInNewTemplate("ray");
    c.BindFactory<PowerUpPlacementEffectController::Factory>().FromComponentInNewTemplate("marker");
    // Each handler is bound under its interface and under its own class, and the tests resolve the
    // class.
    c.Bind<PowerUpPlacementPresentationHandler, board::IPowerUpPlacementPresentationHandler>().AsSingle();
    c.Bind<RainbowPresentationHandler, board::IRainbowPresentationHandler>().AsSingle();
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  template <class T>
  T& Resolve() {
    return context.Container().Resolve<T>();
  }
  // The glow's factory takes no data, so `Setup` has to follow `Create` before anything else is
  // done with the glow. It does not start the animation; a test calls `StartAction` for that.
  RainbowEffectController& Glow(RainbowEffectData data) {
    RainbowEffectController& glow = *Resolve<RainbowEffectController::Factory>().Create();
    glow.Setup(std::move(data));
    return glow;
  }
  // Looks at track 0 only and gives an empty name when nothing is playing, so a comparison fails
  // cleanly instead of following a null entry.
  static std::string Playing(anim::SkeletonAnimation& skeleton) {
    const anim::TrackEntry* entry = skeleton.GetAnimationState().GetCurrent(0);
    return entry ? std::string(entry->AnimationName()) : std::string();
  }

  // The tests change `parameters` after the context has started, and the views see it because the
  // container refers to this very object.
  app::Match3PresentationParameters parameters;
  board::LayoutsConfig layouts;
  di::Context context;
  app::CoroutineHandler* coroutines = nullptr;
};

TEST_F(ExplosiveViewTest, ARocketHalfFliesPastItsLastCellByTheWarheadAndGoesWhenItArrives) {
  board::Slot origin({1, 4});
  board::Slot last({4, 4});
  origin.Position = {1.0f, 4.0f};
  last.Position = {4.0f, 4.0f};
  // The last member of the data says whether the line was stopped by a blocker. False lets this
  // half fly on past its last cell.
  RocketEffectController& half = *Resolve<RocketEffectController::Factory>().Create({&origin, &last, Side::Right, false});
  const engine::Ref<RocketEffectController> alive(half);
  EXPECT_EQ(half.transform().Position(), (engine::Vector3{1.0f, 4.0f, 0.0f}));
  // The last cell is at x = 4 and the offset adds 1 unit, giving 5. The flight time counts grid
  // columns, 4 - 1 = 3, plus that offset of 1, which makes 4 * 0.1 = 0.4 s.
  EXPECT_EQ(half.Destination(), (engine::Vector3{5.0f, 4.0f, 0.0f})) << "half a cell of width 2 past the last cell";
  EXPECT_FLOAT_EQ(half.FlightDuration(), 0.4f) << "(offset 1 + 3 cells) x 0.1 s";
  harness.Frame();
  // The whole life is 0.2 s of waiting and 0.4 s of flight. The half has not moved after 0.15 s,
  // still exists after 0.55 s and is gone after 0.65 s, each time plus the one frame above.
  harness.RunFor(0.15);
  EXPECT_EQ(half.transform().Position(), (engine::Vector3{1.0f, 4.0f, 0.0f})) << "it waits the line's initial delay";
  harness.RunFor(0.4);
  ASSERT_TRUE(alive);
  harness.RunFor(0.1);
  EXPECT_FALSE(alive);
}

// A stopped half is hidden part by part rather than flown past the blocker, so the test watches
// the visible children and not the position.
TEST_F(ExplosiveViewTest, ARocketHalfStoppedByABlockerHidesItsPartsWhenTheLineReachesIt) {
  board::Slot origin({4, 4});
  board::Slot blocker({4, 6});
  blocker.Position = {0.0f, 2.0f};
  RocketEffectController& half = *Resolve<RocketEffectController::Factory>().Create({&origin, &blocker, Side::Top, true});
  EXPECT_FLOAT_EQ(half.transform().Rotation(), 90.0f);
  harness.Frame();
  // The parts go after 2 cells * 0.1 = 0.2 s. The line's initial delay is not added: with it they
  // would still be showing at 0.25 s, where the check below expects them hidden.
  harness.RunFor(0.15);
  EXPECT_TRUE(half.flame->ActiveSelf());
  harness.RunFor(0.1);
  EXPECT_FALSE(half.flame->ActiveSelf()) << "two cells at 0.1 s";
  EXPECT_FALSE(half.trail->ActiveSelf());
  EXPECT_FALSE(half.skeletonAnimation->gameObject().ActiveSelf());

  const engine::Ref<RocketEffectController> idle(
      *Resolve<RocketEffectController::Factory>().Create({&origin, &origin, Side::Left, false}));
  harness.Frame();
  harness.Frame();
  EXPECT_FALSE(idle) << "a half whose line hit nothing goes at once";
}

TEST_F(ExplosiveViewTest, AGlowPlaysItsStartThenItsLoopAndEndsWithItsExplosionOnlyWhenAllowed) {
  for (bool destroyOnComplete : {true, false}) {
    // After the position come the start animation, the main animation, whether it loops, whether
    // the glow is destroyed when it ends, whether it is a double one, its colour, and whether it
    // is a super ball's.
    RainbowEffectController& glow = Glow({{2.0f, 3.0f, 0.0f}, "appear", "explosion_loop", true, destroyOnComplete,
                                          false, board::BeadColor::Blue, false});
    const engine::Ref<RainbowEffectController> alive(glow);
    EXPECT_EQ(glow.transform().Position(), (engine::Vector3{2.0f, 3.0f, 0.0f}));
    glow.StartAction();
    EXPECT_EQ(Playing(*glow.skeletonAnimation), "appear");
    // "appear" lasts 0.3 s, so at 0.4 s the loop has taken over. The next 1.2 s cover more than
    // two rounds of the 0.5 s loop, which shows that the end of a round does not remove the glow.
    harness.RunFor(0.4);
    EXPECT_EQ(Playing(*glow.skeletonAnimation), "explosion_loop");
    harness.RunFor(1.2);
    EXPECT_TRUE(alive) << "a looping glow stays";
    glow.DestroyEffect();
    // Leaves room for the 0.4 s "explosion" animation to finish. Whether the object then goes
    // depends on the flag alone.
    harness.RunFor(0.6);
    EXPECT_EQ(static_cast<bool>(alive), !destroyOnComplete) << destroyOnComplete;
    // The glow that was told not to destroy itself is removed by hand, so it does not stay in the
    // scene.
    if (alive) engine::Destroy(glow.gameObject());
  }
}

// The two glows end by different rules. The single one goes when its 0.5 s animation has played
// once. The double one's animation is just as long, but it waits for its 0.6 s destroy delay, so
// at 0.55 s only the double one is left and at 0.65 s neither is.
TEST_F(ExplosiveViewTest, AGlowThatDoesNotLoopGoesByItselfAndADoubleGlowAfterItsDelay) {
  RainbowEffectController& single =
      Glow({{}, "", "explosion_loop", false, true, false, board::BeadColor::Red, false});
  const engine::Ref<RainbowEffectController> singleAlive(single);
  single.StartAction();
  // The burst is created from its template as a child of the glow, so it moves and disappears with
  // it.
  EXPECT_EQ(single.transform().ChildCount(), 1) << "its single burst";
  RainbowEffectController& pair = Glow({{}, "", "explosion_double", false, true, true, board::BeadColor::None, false});
  const engine::Ref<RainbowEffectController> pairAlive(pair);
  pair.StartAction();
  harness.RunFor(0.55);
  EXPECT_FALSE(singleAlive) << "without DestroyEffect";
  EXPECT_TRUE(pairAlive);
  harness.RunFor(0.1);
  EXPECT_FALSE(pairAlive);
}

// The skeleton name is swapped during `Setup`, before `StartAction`, so the animation is started
// on the super ball's skeleton and not on the one the template came with.
TEST_F(ExplosiveViewTest, ASuperBallsGlowWearsItsOwnSkeleton) {
  RainbowEffectController& glow = Glow({{}, "", "explosion_loop", true, true, false, board::BeadColor::Red, true});
  EXPECT_EQ(glow.skeletonAnimation->skeletonDataName, "superBall");
}

// A ray has two separate steps, and the caller decides when the second begins. `AttackTarget`
// flies it to the cell, where it then idles, and `TargetExplosion` bursts and removes it.
TEST_F(ExplosiveViewTest, ARayFliesToItsPieceCallsBackAsItArrivesThenBurstsAndGoes) {
  board::Slot cell({5, 1});
  cell.Position = {5.0f, 1.0f};
  RainbowTargetController& ray =
      *Resolve<RainbowTargetController::Factory>().Create({{1.0f, 1.0f, 0.0f}, &cell, board::BeadColor::Green});
  const engine::Ref<RainbowTargetController> alive(ray);
  EXPECT_EQ(ray.transform().Position(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
  int arrived = 0;
  ray.AttackTarget([&] { ++arrived; });
  EXPECT_TRUE(ray.rayEffect->ActiveSelf());
  // The flight takes 0.4 s. At 0.3 s there is no callback and no idle effect, and at 0.5 s there
  // are both, with the ray standing on the piece.
  harness.RunFor(0.3);
  EXPECT_EQ(arrived, 0);
  EXPECT_FALSE(ray.targetIdleEffect->ActiveSelf());
  harness.RunFor(0.2);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(ray.transform().Position(), (engine::Vector3{5.0f, 1.0f, 0.0f}));
  EXPECT_TRUE(ray.targetIdleEffect->ActiveSelf());
  int burst = 0;
  ray.TargetExplosion([&] { ++burst; });
  EXPECT_TRUE(ray.targetExplosionEffect->ActiveSelf());
  // Slightly more than the 0.3 s burst. The callback has run once by the time the ray is gone.
  harness.RunFor(0.35);
  EXPECT_EQ(burst, 1);
  EXPECT_FALSE(alive);
}

TEST_F(ExplosiveViewTest, APowerUpsMarkerStandsOnItsCellForTwoSeconds) {
  board::Slot cell({2, 6});
  cell.Position = {2.0f, 6.0f};
  Resolve<PowerUpPlacementPresentationHandler>().ShowPlacementEffect(cell);
  // `ShowPlacementEffect` is used without a result, so the marker has to be looked up in the scene
  // by its type.
  auto* marker = engine::Engine::Current().FindObjectOfType<PowerUpPlacementEffectController>();
  ASSERT_NE(marker, nullptr);
  const engine::Ref<PowerUpPlacementEffectController> alive(*marker);
  EXPECT_EQ(marker->transform().Position(), (engine::Vector3{2.0f, 6.0f, 0.0f}));
  harness.RunFor(1.9);
  EXPECT_TRUE(alive);
  harness.RunFor(0.2);
  EXPECT_FALSE(alive);
}

TEST_F(ExplosiveViewTest, AStrikeSendsARayFromItsGlowToEachLivePieceActsOnArrivalAndBurstsThemTogether) {
  // Rays leave 0.5 s apart and fly for 0.4 s, so they land at 0.4 s and 0.9 s. The strike
  // completes after 2 * 0.5 s for the targets plus the 0.5 s destroy delay, at 1.5 s.
  parameters.rainbowDelay = 0.5f;
  parameters.rainbowDestroyDelay = 0.5f;
  board::Slot rainbowCell({0, 0});
  board::Slot first({3, 0});
  board::Slot second({6, 0});
  first.Position = {3.0f, 0.0f};
  second.Position = {6.0f, 0.0f};
  auto firstStack = board::ItemStack::CreateItemStack();
  auto secondStack = board::ItemStack::CreateItemStack();
  // The arrival callback identifies a piece by its parent cell, so both stacks need one before the
  // strike starts.
  firstStack->SetParentSlot(&first);
  secondStack->SetParentSlot(&second);
  std::vector<board::Slot*> arrived;
  bool completed = false;
  // The callbacks write to `arrived` and `completed` by reference, so both have to live until the
  // strike is over.
  Resolve<RainbowPresentationHandler>().ShowRainbowActivation(
      &rainbowCell, nullptr, {firstStack, secondStack}, board::BeadColor::Blue, ExplosionType::Rainbow,
      [&](ExplosionType, const std::shared_ptr<board::ItemStack>& stack, board::BeadColor) {
        arrived.push_back(stack->ParentSlot());
      },
      [&] { completed = true; }, false);
  auto* glow = engine::Engine::Current().FindObjectOfType<RainbowEffectController>();
  ASSERT_NE(glow, nullptr);
  const engine::Ref<RainbowEffectController> glowAlive(*glow);
  harness.RunFor(0.45);
  EXPECT_EQ(arrived, (std::vector<board::Slot*>{&first})) << "the first ray lands after its 0.4 s flight";
  // The second ray is not made until 0.5 s, so at 0.45 s exactly one exists. It has already landed
  // and stays on its piece, waiting for the common burst.
  const auto rays = engine::Engine::Current().FindObjectsOfType<RainbowTargetController>();
  ASSERT_EQ(rays.size(), 1u);
  EXPECT_EQ(rays[0]->Data().Color, board::BeadColor::Blue);
  // Time is now 0.95 s, just after the second landing. The following runs stop at 1.35 s and 1.55
  // s, on either side of the completion at 1.5 s.
  harness.RunFor(0.5);
  EXPECT_EQ(arrived, (std::vector<board::Slot*>{&first, &second}));
  harness.RunFor(0.4);
  EXPECT_FALSE(completed);
  harness.RunFor(0.2);
  EXPECT_TRUE(completed) << "two targets and the destroy delay: 1.5 s";
  for (RainbowTargetController* ray : engine::Engine::Current().FindObjectsOfType<RainbowTargetController>())
    EXPECT_TRUE(ray->targetExplosionEffect->ActiveSelf());
  // By 2.15 s the rays' 0.3 s bursts and the glow's 0.4 s explosion, all begun at about 1.5 s,
  // have run out.
  harness.RunFor(0.6);
  EXPECT_FALSE(glowAlive) << "the glow ends with its explosion";
  EXPECT_TRUE(engine::Engine::Current().FindObjectsOfType<RainbowTargetController>().empty());
}

TEST_F(ExplosiveViewTest, EveryDropOfAnIceBombsCountdownPulsesItsNumberOnceBackToItsScale) {
  auto& root = engine::GameObject::Create("iceBomb");
  auto& badge = root.AddComponent<IceBombController>();
  badge.backImage = &engine::GameObject::Create("back", &root.transform()).transform();
  // The duration covers one half of the pulse: 0.2 s growing to 1.5 and another 0.2 s shrinking
  // back. So the number is near its largest at 0.21 s and has its own scale again by 0.46 s.
  badge.scaleAnim.Duration = 0.2f;
  badge.scaleAnim.Degree = 1.5f;
  badge.SetLayerText(3);
  EXPECT_EQ(badge.Text, "3");
  harness.RunFor(0.21);
  EXPECT_GT(badge.backImage->LocalScale().x, 1.3f) << "grown toward 1.5";
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(badge.backImage->LocalScale().x, 1.0f);
  badge.SetLayerText(2);
  // The second pulse starts while the first is still growing. If it took the scale of that moment
  // as its resting scale, the number would end up larger after every quick drop, so it has to
  // return to exactly 1.
  harness.RunFor(0.1);
  badge.SetLayerText(1);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(badge.backImage->LocalScale().x, 1.0f) << "a pulse cut short never leaves the number grown";
}

// The game's own effect templates, at the paths its prefab table names, each make their view with a skeleton
// of the shipped catalogue that has the animations the view plays.
class ShippedEffectTemplatesTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    // Drops any catalogue another test has put in place, so that `Shared()` below gives the
    // shipped one and not invented skeletons.
    anim::SkeletonCatalogue::Reset();
    prefabs = board::BoardConfigLoader::Load<board::CoreGamePrefabs>(board::BoardConfigLoader::CoreGamePrefabsPath);
    // `items` is still empty here, so only the effect templates from the prefab table matter to
    // the first test. The ice cream test registers again with the shipped items.
    BoardViewTemplates::Register(prefabs, items);
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on to
  // its next check. `path` is added to the messages because the same helper serves several
  // templates.
  static void ExpectAnimations(const anim::SkeletonAnimation* skeleton, std::initializer_list<std::string_view> names,
                               const std::string& path) {
    ASSERT_NE(skeleton, nullptr) << path;
    ASSERT_TRUE(anim::SkeletonCatalogue::Shared()->Contains(skeleton->skeletonDataName)) << path;
    const auto data = anim::SkeletonCatalogue::Shared()->Find(skeleton->skeletonDataName);
    for (std::string_view name : names) EXPECT_NE(data->FindAnimation(name), nullptr) << path << ": " << name;
  }

  board::CoreGamePrefabs prefabs;
  board::Items items;
};

TEST_F(ShippedEffectTemplatesTest, EachEffectViewIsMadeWithASkeletonThatHasItsAnimations) {
  using Names = std::initializer_list<std::string_view>;
  {
    // Every block makes a template by the path in the prefab table and stops the test if its view
    // is missing, since the checks that follow read the view's members.
    auto& root = engine::Resources::Instantiate(prefabs.paperPlaneEffect);
    auto* view = root.GetComponent<PaperPlaneEffectController>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->targetBone, nullptr);
    ExpectAnimations(view->skeletonAnimation, Names{"to_slot", "to_slot_with_bomb", "to_slot_with_rocket", "cw", "ccw"},
                     prefabs.paperPlaneEffect);
  }
  {
    auto& root = engine::Resources::Instantiate(prefabs.rainbowEffect);
    auto* view = root.GetComponent<RainbowEffectController>();
    ASSERT_NE(view, nullptr);
    ExpectAnimations(view->skeletonAnimation, Names{"explosion_loop", "explosion_double", "explosion"},
                     prefabs.rainbowEffect);
    // The glow creates its bursts by these names at run time, so a name without a registered
    // template would only be noticed in the middle of a strike.
    EXPECT_TRUE(engine::Resources::HasTemplate(view->singleRainbowEffect));
    EXPECT_TRUE(engine::Resources::HasTemplate(view->doubleRainbowEffect));
    // A super ball's glow swaps its skeleton for this one and still plays "explosion_loop", so
    // that skeleton needs the animation too.
    ASSERT_TRUE(anim::SkeletonCatalogue::Shared()->Contains(view->superRainbowBallAnimation));
    EXPECT_NE(anim::SkeletonCatalogue::Shared()->Find(view->superRainbowBallAnimation)->FindAnimation("explosion_loop"),
              nullptr);
  }
  {
    auto& root = engine::Resources::Instantiate(prefabs.appleBasketTarget);
    auto* view = root.GetComponent<AppleBasketTargetController>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->targetBone, nullptr);
    ExpectAnimations(view->skeletonAnimation, Names{"to_target"}, prefabs.appleBasketTarget);
  }
  {
    auto& root = engine::Resources::Instantiate(prefabs.targetObject);
    auto* view = root.GetComponent<ObjectMovementToTargetController>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->targetBone, nullptr);
    EXPECT_NE(view->skeletonAnimation, nullptr);
  }
  {
    auto* rocket = engine::Resources::Instantiate(prefabs.rocketEffect).GetComponent<RocketEffectController>();
    ASSERT_NE(rocket, nullptr);
    // The empty list still checks something: the skeleton must be set and be in the catalogue, but
    // no animation is required of it.
    ExpectAnimations(rocket->skeletonAnimation, Names{}, prefabs.rocketEffect);
    EXPECT_NE(rocket->trail, nullptr);
    EXPECT_NE(rocket->flame, nullptr);
  }
  {
    auto* bomb = engine::Resources::Instantiate(prefabs.bombEffect).GetComponent<BombEffectController>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_NE(bomb->singleExplosionParticles, nullptr);
    EXPECT_NE(bomb->doubleExplosionParticles, nullptr);
  }
  {
    auto* ray = engine::Resources::Instantiate(prefabs.rainbowTarget).GetComponent<RainbowTargetController>();
    ASSERT_NE(ray, nullptr);
    EXPECT_NE(ray->rayEffect, nullptr);
    EXPECT_NE(ray->targetIdleParticleSystem, nullptr);
    EXPECT_NE(ray->targetExplosionEffect, nullptr);
  }
  EXPECT_NE(engine::Resources::Instantiate(prefabs.powerUpPlacementEffect).GetComponent<PowerUpPlacementEffectController>(),
            nullptr);
}

TEST_F(ShippedEffectTemplatesTest, TheIceCreamShowsItsOwnSkeletonWithItsRainbowAnimations) {
  const auto shipped = board::Items::Load();
  // Remains null if no shipped model has the ice cream type, and the ASSERT then ends the test
  // before the pointer is used. The model belongs to `shipped`, which therefore has to stay alive
  // to the end.
  const board::ItemModel* iceCream = nullptr;
  for (const board::ItemModel* model : shipped->allItems)
    if (model->itemType == board::ItemType::IceCream) iceCream = model;
  ASSERT_NE(iceCream, nullptr);
  ASSERT_TRUE(anim::SkeletonCatalogue::Shared()->Contains(iceCream->skeletonDataAsset));
  const auto data = anim::SkeletonCatalogue::Shared()->Find(iceCream->skeletonDataAsset);
  for (std::string_view name : {"action_start", "action_loop", "action_end"})
    EXPECT_NE(data->FindAnimation(name), nullptr) << name;

  // Has to come before the next line, which makes the ice cream's view from the prefab named in
  // its item data.
  BoardViewTemplates::Register(prefabs, *shipped);
  engine::GameObject& view = engine::Resources::Instantiate(iceCream->prefab);
  const auto* glow = view.GetComponent<RainbowEffectController>();
  ASSERT_NE(glow, nullptr) << "the ice cream's own view serves as its rainbow glow";
  // The glow and the item's view must drive the same skeleton component. Otherwise the rainbow
  // animations would play on something other than the ice cream the player sees.
  EXPECT_EQ(glow->skeletonAnimation, view.GetComponent<anim::SkeletonAnimation>());

  // Fired, it glows in place: "action_start" once, then "action_loop" over and over, and it stays.
  const board::ItemModel* models[] = {iceCream};
  std::shared_ptr<board::ItemStack> stack = board::ItemStack::CreateItemStack(models);
  board::Item& item = *stack->Items()[0];
  // The handler is given only the item, so the item has to point at its view for the handler to
  // reach the glow that sits on it.
  item.Facade = view.GetComponent<ItemFacadeView>();
  // The view takes the model's skeleton when its entity is set up.
  view.GetComponent<anim::SkeletonAnimation>()->skeletonDataName = iceCream->skeletonDataAsset;
  // Rebuilds the skeleton under the name just assigned. Without it, `StartAction` would look for
  // its animations in whatever was loaded before.
  view.GetComponent<anim::SkeletonAnimation>()->Initialize(true);
  IceCreamPresentationHandler handler;
  RainbowEffectController* effect = handler.GetEffectController(item);
  ASSERT_EQ(effect, glow);
  const engine::Ref<RainbowEffectController> alive(effect);
  effect->StartAction();
  harness.Frame();
  EXPECT_EQ(effect->skeletonAnimation->CurrentAnimationName(), "action_start");
  // Long enough for "action_start" to end and hand over. Two seconds later the loop must still be
  // playing, so it is not a one-off.
  harness.RunFor(0.6);
  EXPECT_EQ(effect->skeletonAnimation->CurrentAnimationName(), "action_loop");
  harness.RunFor(2.0);
  EXPECT_EQ(effect->skeletonAnimation->CurrentAnimationName(), "action_loop");
  // For an ordinary glow this call can end in removal. Here the glow is part of the piece's own
  // view, so destroying it would take the ice cream off the board as well.
  effect->DestroyEffect();
  harness.Frame();
  EXPECT_TRUE(alive) << "the strike's end leaves the ice cream on the board";
}

}  // namespace
}  // namespace tilvane::board_view
