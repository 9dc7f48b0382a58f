/*
 * Steps small worlds at a fixed rate and checks where bodies come to rest, which events run and
 * what the queries find, then checks how outlines are split into triangles. A test creates its own
 * world, adds bodies and their colliders, subscribes to events before stepping, and reads
 * positions afterwards. Expected heights follow from the shapes: boxes are given by full width and
 * height and centred on the body, so a ball rests one radius above a box's top edge.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/physics/PolygonSplit.h"

namespace tilvane::physics {
namespace {

// 40 steps make one second, so the loops below can be read as times: 160 steps are 4 s.
constexpr float kStep = 0.025f;

// The box is 1 high and centred on y, so its top lies at y + 0.5.
Body& Ground(PhysicsWorld& world, float y = 0.0f) {
  Body& ground = world.CreateBody({.type = BodyType::Static, .position = {0.0f, y}});
  ground.AddBox({20.0f, 1.0f});
  return ground;
}

// The slight restitution makes these balls bounce, which can mean more than one impact. Tests that
// count contacts over a long run add a plain circle themselves.
Body& Ball(PhysicsWorld& world, Vector2 at, float radius = 0.25f) {
  Body& ball = world.CreateBody({.type = BodyType::Dynamic, .position = at, .bullet = true});
  ball.AddCircle(radius, {.restitution = 0.2f});
  return ball;
}

// A small pile of balls on a V-shaped concave floor, stepped n times; the positions as raw bits.
std::vector<std::uint32_t> RunPile(int steps) {
  // A fresh world for each call keeps one run from influencing the next.
  PhysicsWorld world;
  Body& floor = world.CreateBody({.type = BodyType::Static});
  const Vector2 vee[] = {{-3, 2}, {-3, -1}, {3, -1}, {3, 2}, {2.8f, 2}, {0, -0.6f}, {-2.8f, 2}};
  floor.AddPolygon(vee);
  std::vector<Body*> balls;
  // Neighbours start 0.27 apart with a diameter of 0.24, so none overlap at the start; x runs from
  // -1.5 to 1.47, within the floor's walls.
  for (int i = 0; i < 12; ++i) balls.push_back(&Ball(world, {-1.5f + 0.27f * i, 3.0f + 0.4f * (i % 3)}, 0.12f));
  for (int i = 0; i < steps; ++i) world.Step(kStep);
  std::vector<std::uint32_t> bits;
  for (Body* b : balls) {
    const Vector2 p = b->Position();
    std::uint32_t x, y;
    // Copying the bits makes the comparison stricter than float equality, which treats 0.0 and
    // -0.0 as the same.
    std::memcpy(&x, &p.x, 4);
    std::memcpy(&y, &p.y, 4);
    bits.push_back(x);
    bits.push_back(y);
  }
  return bits;
}

TEST(PhysicsWorldTest, SameBodiesAndStepsGiveTheSamePositionsBitForBit) {
  EXPECT_EQ(RunPile(200), RunPile(200));
}

TEST(PhysicsWorldTest, BodiesFallAndRestOnStaticGroundKinematicOnesFollowTheirVelocity) {
  PhysicsWorld world;
  Ground(world);
  Body& ball = Ball(world, {0.0f, 3.0f});
  Body& mover = world.CreateBody({.type = BodyType::Kinematic, .position = {5.0f, 5.0f}});
  mover.AddBox({1.0f, 0.2f});
  mover.SetVelocity({1.0f, 0.0f});
  for (int i = 0; i < 160; ++i) world.Step(kStep);
  EXPECT_NEAR(ball.Position().y, 0.75f, 0.02f) << "resting on the ground's top at 0.5";
  EXPECT_NEAR(mover.Position().x, 9.0f, 1e-3f) << "4 s at 1 unit a second, untouched by gravity";
  EXPECT_FLOAT_EQ(mover.Position().y, 5.0f);
}

TEST(PhysicsWorldTest, ABodyThatIsNotSimulatedNeitherMovesNorTouches) {
  PhysicsWorld world;
  Ground(world);
  Body& ball = Ball(world, {0.0f, 3.0f});
  ball.SetSimulated(false);
  for (int i = 0; i < 40; ++i) world.Step(kStep);
  EXPECT_FLOAT_EQ(ball.Position().y, 3.0f);
  ball.SetSimulated(true);
  for (int i = 0; i < 40; ++i) world.Step(kStep);
  EXPECT_LT(ball.Position().y, 3.0f);
}

TEST(PhysicsWorldTest, CollisionEnterRunsOnceForEachSideWithTheRelativeSpeed) {
  PhysicsWorld world;
  Body& ground = Ground(world);
  Body& ball = world.CreateBody({.type = BodyType::Dynamic, .position = {0.0f, 2.0f}});
  ball.AddCircle(0.25f);  // no bounce: one impact
  ball.SetVelocity({0.0f, -4.0f});
  std::vector<std::pair<Collider*, float>> enters;
  world.OnCollisionEnter.Add([&](Collider& self, Collider&, float speed) { enters.push_back({&self, speed}); });
  for (int i = 0; i < 80; ++i) world.Step(kStep);
  ASSERT_EQ(enters.size(), 2u) << "one first contact, told to both colliders; resting adds none";
  // Which side is told first is left open, so both orders are accepted.
  const std::vector<Collider*> sides = {enters[0].first, enters[1].first};
  EXPECT_TRUE((sides == std::vector<Collider*>{ground.Colliders()[0].get(), ball.Colliders()[0].get()}) ||
              (sides == std::vector<Collider*>{ball.Colliders()[0].get(), ground.Colliders()[0].get()}));
  // The ball starts at 4 downward and gravity adds to that before it lands.
  EXPECT_GT(enters[0].second, 4.0f) << "falling speed at impact";
  EXPECT_FLOAT_EQ(enters[0].second, enters[1].second);
}

TEST(PhysicsWorldTest, AConcavePolygonTouchesItsPartnerOnceAndHoldsWhatFallsIntoIt) {
  PhysicsWorld world;
  Body& cup = world.CreateBody({.type = BodyType::Static});
  const Vector2 u[] = {{-1, 1}, {-1, 0}, {1, 0}, {1, 1}, {0.9f, 1}, {0.9f, 0.1f}, {-0.9f, 0.1f}, {-0.9f, 1}};
  Collider& shape = cup.AddPolygon(u);
  // An outline of 8 points splits into 8 - 2 = 6 triangles.
  EXPECT_GE(shape.PieceCount(), 6u) << "a U split into triangles";
  Body& ball = world.CreateBody({.type = BodyType::Dynamic, .position = {0.0f, 2.0f}});
  ball.AddCircle(0.2f);
  int enters = 0;
  // Counts just the calls made for the cup's side. The pieces belong to one collider, so touching
  // several of them must still give a single enter.
  world.OnCollisionEnter.Add([&](Collider& self, Collider&, float) { enters += &self == &shape; });
  for (int i = 0; i < 120; ++i) world.Step(kStep);
  EXPECT_EQ(enters, 1);
  // The inner floor lies at 0.1 and the radius is 0.2.
  EXPECT_NEAR(ball.Position().y, 0.3f, 0.03f) << "resting on the cup's inner floor";
  EXPECT_NEAR(ball.Position().x, 0.0f, 0.05f);
}

TEST(PhysicsWorldTest, TriggersReportEntryPushNothingAndListWhatOverlapsThem) {
  PhysicsWorld world;
  Ground(world);
  Body& zone = world.CreateBody({.type = BodyType::Static, .position = {0.0f, 2.0f}});
  Collider& trigger = zone.AddBox({2.0f, 1.0f}, {.isTrigger = true});
  Body& ball = Ball(world, {0.0f, 4.0f});
  std::vector<Collider*> entered;
  world.OnTriggerEnter.Add([&](Collider& t, Collider& other) {
    EXPECT_EQ(&t, &trigger);
    entered.push_back(&other);
  });
  for (int i = 0; i < 120; ++i) world.Step(kStep);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0], ball.Colliders()[0].get());
  EXPECT_NEAR(ball.Position().y, 0.75f, 0.02f) << "fell through the trigger onto the ground";
  std::vector<Collider*> overlap;
  trigger.Overlap(overlap);
  EXPECT_TRUE(overlap.empty()) << "the ball rests below the zone (its top at 1.0, the zone's bottom at 1.5)";
  // Overlap sees the new position at once, without a step; the contacts below are read after one.
  ball.SetTransform({0.0f, 2.0f}, 0.0f);
  trigger.Overlap(overlap);
  EXPECT_EQ(overlap, std::vector<Collider*>{ball.Colliders()[0].get()});
  std::vector<Collider*> contacts;
  world.Step(kStep);
  trigger.GetContacts(contacts);
  EXPECT_EQ(contacts, std::vector<Collider*>{ball.Colliders()[0].get()});
}

TEST(PhysicsWorldTest, ADisabledColliderFallsThroughEverythingAndIsFoundByNoQuery) {
  PhysicsWorld world;
  Body& ground = Ground(world);
  // The ball starts 0.05 above the ground's top, so it would land almost at once if its collider
  // were enabled.
  Body& ball = Ball(world, {0.0f, 0.8f});
  ball.Colliders()[0]->SetEnabled(false);
  for (int i = 0; i < 40; ++i) world.Step(kStep);
  EXPECT_LT(ball.Position().y, -1.0f);
  std::vector<Collider*> overlap;
  // Placed in the middle of the ground, the ball would surely overlap it, so an empty result comes
  // from the disabled collider.
  ball.SetTransform({0.0f, 0.0f}, 0.0f);
  ground.Colliders()[0]->Overlap(overlap);
  EXPECT_TRUE(overlap.empty());
}

TEST(PhysicsWorldTest, MassStaysAsItWasWhenAutomaticMassIsOff) {
  PhysicsWorld world;
  Body& ball = Ball(world, {0.0f, 0.0f}, 0.5f);
  const float mass = ball.Mass();
  ball.SetAutoMass(false);
  ball.AddCircle(1.0f);
  EXPECT_FLOAT_EQ(ball.Mass(), mass);
  // Turning automatic mass on again takes in the circle added meanwhile, without waiting for a
  // step.
  ball.SetAutoMass(true);
  EXPECT_GT(ball.Mass(), mass);
}

TEST(PhysicsWorldTest, AForceMovesALightBodyMoreThanAHeavyOne) {
  PhysicsWorld world({0.0f, 0.0f});
  Body& light = Ball(world, {0.0f, 0.0f}, 0.2f);
  Body& heavy = Ball(world, {0.0f, 5.0f}, 0.6f);
  light.AddForce({1.0f, 0.0f});
  heavy.AddForce({1.0f, 0.0f});
  world.Step(kStep);
  // Speed gained is force times time over mass, here 1 * 0.025 / mass, as the world has no
  // gravity.
  EXPECT_NEAR(light.Velocity().x, kStep / light.Mass(), 1e-5f);
  // The radii differ by a factor of 3 and so the areas by 9; asking for more than 8 leaves a
  // margin.
  EXPECT_GT(light.Velocity().x, heavy.Velocity().x * 8.0f);
}

TEST(PhysicsWorldTest, AHandlerMayDestroyTheBodiesOfTheEventItHandles) {
  PhysicsWorld world;
  Ground(world);
  Body& ball = Ball(world, {0.0f, 1.0f});
  int calls = 0;
  world.OnCollisionEnter.Add([&](Collider& self, Collider&, float) {
    ++calls;
    // The body destroyed may be the ball or the ground, depending on which side is told first, so
    // the test checks only how many remain.
    world.DestroyBody(self.GetBody());
  });
  for (int i = 0; i < 40; ++i) world.Step(kStep);
  EXPECT_EQ(calls, 1) << "the other side's call is skipped once the first destroyed its body";
  EXPECT_EQ(world.Bodies().size(), 1u);
  (void)ball;
}

TEST(PhysicsWorldTest, FastSmallBodiesDoNotTunnelThroughAThinWall) {
  PhysicsWorld world({0.0f, 0.0f});
  Body& wall = world.CreateBody({.type = BodyType::Static, .position = {2.0f, 0.0f}});
  wall.AddBox({0.1f, 4.0f});
  Body& ball = Ball(world, {0.0f, 0.0f}, 0.1f);
  // Without a sweep the ball would stand at 0, 1.5 and 3.0 and never overlap the wall, which spans
  // 1.95 to 2.05.
  ball.SetVelocity({60.0f, 0.0f});  // 1.5 units a step, fifteen times the wall's width
  for (int i = 0; i < 10; ++i) world.Step(kStep);
  EXPECT_LT(ball.Position().x, 2.0f);
}

struct SplitCase {
  const char* name;
  std::vector<Vector2> path;
  // For a simple outline this is the number of points left after dropping repeated and collinear
  // ones, minus 2: the L has 6 points and gives 4.
  std::size_t triangles;
};

TEST(PolygonSplitTest, CoversTheOutlineWithCounterClockwiseTriangles) {
  const SplitCase cases[] = {
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
      {"collinear point dropped", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 2},
      {"repeated point dropped", {{0, 0}, {1, 0}, {1, 0}, {1, 1}}, 1},
      {"too few points", {{0, 0}, {1, 0}}, 0},
  };
  for (const SplitCase& c : cases) {
    auto triangles = SplitIntoTriangles(c.path);
    EXPECT_EQ(triangles.size(), c.triangles) << c.name;
    float area = 0.0f;
    for (const auto& t : triangles) {
      // A positive value means counter-clockwise, whatever the winding of the path; the first case
      // is given clockwise.
      const float a2 = SignedArea2(t);
      EXPECT_GT(a2, 0.0f) << c.name;
      area += a2;
    }
    if (c.triangles > 0) {
      // The path's own area is negative when it runs clockwise, hence the absolute value. With
      // every piece positive, an equal sum shows that no area was lost or added in total.
      EXPECT_NEAR(area, std::abs(SignedArea2(c.path)), 1e-4f) << c.name;
    }
  }
}

}  // namespace
}  // namespace tilvane::physics
