#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/entities/Slot.h"
#include "board_view/BombEffectController.h"
#include "board_view/PaperPlaneEffectController.h"
#include "board_view/RocketEffectController.h"
#include "app/services/CoroutineHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::ExplosionType;
using board::Side;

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
  parameters.paperPlaneDesiredAnimationDuration = 2.333f / 2.0f;
  EXPECT_FLOAT_EQ(PaperPlaneEffectController::TimeScale(parameters), 2.0f);
}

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
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(R"({"skeletons": {"plane": {"animations": {
        "to_slot": 2.333, "to_slot_with_bomb": 2.333, "to_slot_with_rocket": 2.333, "cw": 0.5, "ccw": 0.5}}}})"));
    engine::Resources::RegisterTemplate("plane", [](engine::GameObject& root) {
      auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
      skeleton.skeletonDataName = "plane";
      auto& view = root.AddComponent<PaperPlaneEffectController>();
      view.skeletonAnimation = &skeleton;
      view.targetBone = &engine::GameObject::Create("bone", &root.transform()).transform();
      view.targetParticle = &engine::GameObject::Create("burst", &root.transform());
      view.targetParticleDuration = 0.5f;
      view.singleExplosionParticles = &engine::GameObject::Create("single", &root.transform());
      view.doubleExplosionParticles = &engine::GameObject::Create("double", &root.transform());
      view.singleExplosionParticles->SetActive(false);
      view.doubleExplosionParticles->SetActive(false);
    });
    parameters.paperPlaneDesiredAnimationDuration = 1.0f;
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindFactory<PaperPlaneEffectController::Factory>().FromComponentInNewTemplate("plane");
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  PaperPlaneEffectController& Fly(ExplosionType carried, int& landings) {
    PaperPlaneEffectData data;
    data.OriginSlot = &origin;
    data.TargetSlot = &target;
    data.CombinationExplosionType = carried;
    data.OnComplete = [&landings] { ++landings; };
    return *context.Container().Resolve<PaperPlaneEffectController::Factory>().Create(std::move(data));
  }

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
  const engine::Ref<PaperPlaneEffectController> alive(plane);
  EXPECT_EQ(plane.transform().Position(), (engine::Vector3{0.0f, 4.0f, 0.0f}));
  EXPECT_EQ(plane.targetBone->Position(), (engine::Vector3{6.0f, 1.0f, 0.0f}));
  EXPECT_FALSE(plane.targetParticle->ActiveSelf());
  harness.Frame();
  anim::AnimationState& state = plane.skeletonAnimation->GetAnimationState();
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "to_slot_with_rocket");
  const std::string turn = state.GetCurrent(1)->AnimationName();
  EXPECT_TRUE(turn == "cw" || turn == "ccw") << turn;
  EXPECT_TRUE(plane.singleExplosionParticles->ActiveSelf());
  EXPECT_FALSE(plane.doubleExplosionParticles->ActiveSelf());

  harness.RunFor(0.9);
  EXPECT_EQ(landings, 0) << "the turn's end is not the landing";
  harness.RunFor(0.2);
  EXPECT_EQ(landings, 1) << "the authored 2.333 s flight lasts the wanted second";
  EXPECT_TRUE(plane.targetParticle->ActiveSelf());
  harness.RunFor(0.6);
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(alive);
}

TEST_F(PaperPlaneFlightTest, TwoPlanesTogetherFlyPlainWithTheDoubleParticles) {
  int landings = 0;
  PaperPlaneEffectController& plane = Fly(ExplosionType::PaperPlane, landings);
  harness.Frame();
  EXPECT_EQ(plane.skeletonAnimation->GetAnimationState().GetCurrent(0)->AnimationName(), "to_slot");
  EXPECT_TRUE(plane.doubleExplosionParticles->ActiveSelf());
  EXPECT_FALSE(plane.singleExplosionParticles->ActiveSelf());
}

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
  for (bool isDouble : {false, true}) {
    BombEffectController& blast = *context.Container().Resolve<BombEffectController::Factory>().Create({&cell, isDouble});
    const engine::Ref<BombEffectController> alive(blast);
    EXPECT_EQ(blast.transform().Position(), (engine::Vector3{3.0f, 2.0f, 0.0f}));
    harness.Frame();
    EXPECT_EQ(blast.singleExplosionParticles->ActiveSelf(), !isDouble);
    EXPECT_EQ(blast.doubleExplosionParticles->ActiveSelf(), isDouble);
    harness.RunFor(0.9);
    EXPECT_TRUE(alive);
    harness.RunFor(0.2);
    EXPECT_FALSE(alive) << "double: " << isDouble;
  }
}

}  // namespace
}  // namespace tilvane::board_view
