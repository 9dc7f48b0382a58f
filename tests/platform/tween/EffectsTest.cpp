/*
 * Runs punch, shake and path tweens frame by frame and checks the values they write. Each tween
 * reads and writes a local variable through a pair of lambdas, while the shared tween manager
 * moves it on with every frame. Tests either step single frames through the fixture or use Record
 * to collect the value after each one. As the lambdas hold references to locals, loops over
 * several cases reset the manager before each new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Random.h"

namespace tilvane::tween::testing {
namespace {

// A vector type this module knows nothing about, as the engine's own would be.
struct Point3 {
  float x = 0, y = 0, z = 0;
  // These operators and the x, y and z fields are all the type offers, without even an equality,
  // so the tweens must manage with them.
  Point3 operator+(const Point3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Point3 operator-(const Point3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Point3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

using EffectsTest = TweenFixture;

// Runs a tween to its end frame by frame and keeps every value it wrote.
template <class T>
std::vector<T> Record(T& value, float duration, float dt = 1.0f / 60.0f) {
  std::vector<T> values;
  // The frame count is rounded up and one is added, so the end is reached even if the summed steps
  // fall slightly short of the duration.
  const int frames = static_cast<int>(std::ceil(duration / dt)) + 1;
  for (int i = 0; i < frames; ++i) {
    // The frame's time step must be set before the manager updates, as the update moves the tweens
    // by it.
    core::Time::BeginFrame(dt);
    TweenManager::Instance().Update();
    // Stored after the update, so the first entry is the value after one step, not the start
    // value.
    values.push_back(value);
  }
  return values;
}

TEST_F(EffectsTest, PunchSwingsOutAndBackAndEndsWhereItStarted) {
  struct Case {
    float elasticity;
    bool swingsBack;
  };
  for (const Case& c : {Case{1.0f, true}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.elasticity);
    // Drops the previous case's tween, whose lambdas refer to a variable that no longer exists.
    TweenManager::Instance().Reset();
    Vec2 value{1.0f, 1.0f};
    Punch<Vec2>([&] { return value; }, [&](Vec2 v) { value = v; }, Vec2{2.0f, 0.0f}, 1.0f, 10, c.elasticity);
    const auto values = Record(value, 1.0f);
    float most = 0.0f, least = 0.0f;
    for (const Vec2& v : values) {
      EXPECT_FLOAT_EQ(v.y, 1.0f);
      most = std::max(most, v.x - 1.0f);
      least = std::min(least, v.x - 1.0f);
    }
    EXPECT_GT(values.front().x, 1.0f);  // the first swing goes along the punch
    EXPECT_NEAR(most, 2.0f, 0.05f);
    // The swing reaches the full punch of 2 but may pass it only by a rounding error.
    EXPECT_LE(most, 2.0f + 1e-5f);
    // With elasticity 1 the value swings past its start by more than half the punch; with 0 it
    // never crosses to the other side.
    if (c.swingsBack) {
      EXPECT_LT(least, -1.0f);
    } else {
      EXPECT_GE(least, -1e-5f);
    }
    EXPECT_EQ(values.back(), (Vec2{1.0f, 1.0f}));
  }
}

TEST_F(EffectsTest, ShakeIsRepeatableStaysInsideItsStrengthAndFades) {
  // Two generators with the same seed, one for each shake. With a single shared one the draws
  // would be split between the tweens and the results would differ.
  core::RandomGenerator first(99), second(99);
  const Vec3 start{5, 5, 5};
  Vec3 a = start, b = start, rotation{0, 0, 0};
  const Vec3 strength{1.0f, 1.0f, 0.5f};
  Shake<Vec3>([&] { return a; }, [&](Vec3 v) { a = v; }, 1.0f, strength, 10, 90.0f, true, &first);
  Shake<Vec3>([&] { return b; }, [&](Vec3 v) { b = v; }, 1.0f, strength, 10, 90.0f, true, &second);
  // A rotation shake about z alone, from the shared generator.
  Shake<Vec3>([&] { return rotation; }, [&](Vec3 v) { rotation = v; }, 1.0f, Vec3{0, 0, 30.0f});
  std::vector<Vec3> as, bs, rotations;
  // One frame more than the 60 that make up a second, so the last entry is the value at rest.
  for (int i = 0; i < 61; ++i) {
    Frame(1.0f / 60.0f);
    as.push_back(a);
    bs.push_back(b);
    rotations.push_back(rotation);
  }
  EXPECT_EQ(as, bs);
  float early = 0.0f, late = 0.0f;
  const std::size_t n = as.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 d = as[i] - start;
    EXPECT_LE(std::fabs(d.z), strength.z + 1e-4f);
    const float radius = std::hypot(d.x, d.y);  // equal x and y strengths: the step's size
    EXPECT_LE(radius, 1.0f + 1e-4f);
    // Fading is checked by thirds: with 61 frames, the largest offset among the first 20 is
    // compared with the largest after frame 40.
    if (i < n / 3) early = std::max(early, radius);
    if (i > 2 * n / 3) late = std::max(late, radius);
    // A strength of zero on an axis must leave that axis completely still.
    EXPECT_FLOAT_EQ(rotations[i].x, 0.0f);
    EXPECT_FLOAT_EQ(rotations[i].y, 0.0f);
    EXPECT_LE(std::fabs(rotations[i].z), 30.0f + 1e-3f);
  }
  EXPECT_GT(early, 0.55f);
  EXPECT_LT(late, 0.35f);
  EXPECT_EQ(as.back(), start);
  EXPECT_EQ(rotations.back(), (Vec3{0, 0, 0}));
}

// Measures to the nearest recorded position, not to the line between two of them, so the recording
// has to be fine. An empty list gives the large starting value.
float DistanceToPath(const std::vector<Vec2>& path, Vec2 point) {
  float best = 1e9f;
  for (const Vec2& p : path) best = std::min(best, Distance(p, point));
  return best;
}

TEST_F(EffectsTest, CatmullRomPathRunsThroughEveryPointAtAnEvenSpeed) {
  Vec2 value{0, 0};
  const std::vector<Vec2> points = {{1, 1}, {2, 0}, {3, 1}, {4, 0}};
  Path<Vec2>([&] { return value; }, [&](Vec2 v) { value = v; }, points, 2.0f, PathType::CatmullRom, 20)
      .SetEase(Ease::Linear);
  // The straight lines between the points add up to about 5.66 units, so 480 frames move about
  // 0.012 each and some sample falls within 0.02 of every point.
  const auto values = Record(value, 2.0f, 1.0f / 240.0f);
  for (const Vec2& p : points) EXPECT_LT(DistanceToPath(values, p), 0.02f) << p.x;
  EXPECT_EQ(values.back(), points.back());
  // Even speed: every frame moves about as far as every other.
  float shortest = 1e9f, longest = 0.0f;
  // The last step is left out because the tween may already be over by then, and a frame without
  // movement would bring the shortest step to zero.
  for (std::size_t i = 1; i + 1 < values.size(); ++i) {
    const float step = Distance(values[i], values[i - 1]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_LT(longest, shortest * 1.1f);
}

TEST_F(EffectsTest, PathPointsThatRepeatTheStartDoNotBendThePath) {
  // Points sampled from a curve begin where the value already is.
  Vec2 value{0, 0};
  // The first point equals the start and the second is doubled, which gives two pieces of no
  // length. The value must still move forward only and stay on the x axis.
  Path<Vec2>([&] { return value; }, [&](Vec2 v) { value = v; }, {{0, 0}, {1, 0}, {1, 0}, {2, 0}}, 1.0f)
      .SetEase(Ease::Linear);
  const auto values = Record(value, 1.0f, 1.0f / 120.0f);
  float previous = 0.0f;
  for (const Vec2& v : values) {
    EXPECT_GE(v.x, previous - 1e-5f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    previous = v.x;
  }
  EXPECT_EQ(values.back(), (Vec2{2, 0}));
}

TEST_F(EffectsTest, LinearAndBezierPaths) {
  struct Case {
    PathType type;
    std::vector<Vec2> points;
    Vec2 atHalfTime;
  };
  // The start (0, 0) is the first point of each curve. Halfway, the quadratic is half of (1, 2)
  // plus a quarter of (2, 0), which is (1, 1). The cubic is 3/8 of (0, 1), 3/8 of (2, 1) and 1/8
  // of (2, 0), which is (1, 0.75). Both curves are symmetric, so half the time is also half the
  // length.
  const std::vector<Case> cases = {
      // 3 units along x then 1 up: three quarters of the way is the corner.
      {PathType::Linear, {{3, 0}, {3, 1}}, {3, 0}},  // checked at 3/4 below
      {PathType::QuadraticBezier, {{1, 2}, {2, 0}}, {1, 1}},
      {PathType::CubicBezier, {{0, 1}, {2, 1}, {2, 0}}, {1, 0.75f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenManager::Instance().Reset();
    Vec2 value{0, 0};
    Path<Vec2>([&] { return value; }, [&](Vec2 v) { value = v; }, c.points, 1.0f, c.type, 50).SetEase(Ease::Linear);
    Frame(c.type == PathType::Linear ? 0.75f : 0.5f);
    EXPECT_NEAR(value.x, c.atHalfTime.x, 0.01f);
    EXPECT_NEAR(value.y, c.atHalfTime.y, 0.01f);
    // Brings the total to 1.25 or 1.0 seconds, at or past the end, where the value must equal the
    // last point exactly.
    Frame(0.5f);
    EXPECT_EQ(value, c.points.back());
  }
}

TEST_F(EffectsTest, RelativePathAndBadPoints) {
  Vec2 value{10, 10};
  Path<Vec2>([&] { return value; }, [&](Vec2 v) { value = v; }, {{1, 0}, {1, 1}}, 1.0f, PathType::Linear)
      .SetRelative()
      .SetEase(Ease::Linear);
  Frame(1.0f);
  // Relative points are offsets from the start value, not from each other: (10, 10) plus (1, 1).
  EXPECT_EQ(value, (Vec2{11, 11}));
  auto get = [&] { return value; };
  auto set = [&](Vec2 v) { value = v; };
  // A quadratic piece takes two points and a cubic one three, the last being its end. An
  // incomplete piece is refused when the path is created, not when it runs.
  EXPECT_THROW(Path<Vec2>(get, set, {{1, 1}}, 1.0f, PathType::QuadraticBezier), std::invalid_argument);
  EXPECT_THROW(Path<Vec2>(get, set, {{1, 1}, {2, 2}}, 1.0f, PathType::CubicBezier), std::invalid_argument);
  // No points: the value stays put and the tween still completes.
  int completes = 0;
  Path<Vec2>(get, set, {}, 0.5f).OnComplete([&] { ++completes; });
  // The first frame already covers the whole duration; the second shows that the completion
  // callback does not run again.
  Frames(2, 0.5f);
  EXPECT_EQ(value, (Vec2{11, 11}));
  EXPECT_EQ(completes, 1);
}

TEST_F(EffectsTest, ForeignVectorTypesWorkThroughTheirMembers) {
  Point3 position{0, 0, 0}, shaken{1, 1, 1}, flown{0, 0, 0};
  To<Point3>([&] { return position; }, [&](Point3 p) { position = p; }, Point3{2, 4, 6}, 1.0f).SetEase(Ease::Linear);
  Shake<Point3>([&] { return shaken; }, [&](Point3 p) { shaken = p; }, 0.5f, Point3{1, 1, 1});
  Path<Point3>([&] { return flown; }, [&](Point3 p) { flown = p; }, {{0, 0, 1}, {0, 0, 2}}, 1.0f)
      .SetEase(Ease::Linear);
  // One frame of half a second ends the shake and brings the other two tweens to their middle:
  // half of 4 is 2 for y, and half of the path's length of 2 is 1 for z.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(position.y, 2.0f);
  EXPECT_NEAR(flown.z, 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(shaken.x, 1.0f);  // shake over: back at the start
  EXPECT_FLOAT_EQ(shaken.z, 1.0f);
}

}  // namespace
}  // namespace tilvane::tween::testing
