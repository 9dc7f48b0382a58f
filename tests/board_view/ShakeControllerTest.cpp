/*
 * Shakes a board object with impacts and checks the spring that carries it away and back. An
 * impact adds energy, frames release that energy into velocity, and velocity moves the offset that
 * becomes the object's local position. Locking freezes all of this, and unlocking restarts it from
 * wherever the object stands. The tests step frames of chosen length, so results can be compared
 * with hand-worked numbers.
 */
#include "board_view/ShakeController.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// The spring at its own defaults: strength 800, damper 8, energy released over 0.1 s.
class ShakeControllerTest : public testing::HarnessTest {
 protected:
  ShakeController& shaker = engine::GameObject::Create("BoardShake").AddComponent<ShakeController>();
};

TEST_F(ShakeControllerTest, AnImpactIsReleasedOverItsDurationAndALongFrameCountsAsATenthOfASecond) {
  struct Case {
    const char* name;
    float frame;
    float energyLeft;
    float offset;
  };
  // One frame from rest with energy (0, 1), a rate of 10 per second: the release r pushes the velocity to r,
  // the damper keeps 1 - min(dt x 8, 0.99) of it, and the offset moves by velocity x dt.
  const Case cases[] = {
      {"a twentieth", 0.05f, 0.5f, 0.5f * 0.6f * 0.05f},
      {"a tenth", 0.1f, 0.0f, 1.0f * 0.2f * 0.1f},
      {"three tenths, as a tenth", 0.3f, 0.0f, 1.0f * 0.2f * 0.1f},
  };
  for (const Case& c : cases) {
    // Locking, moving the object to zero and unlocking gives the next case a fresh start: offset
    // is read from the position, and velocity and energy are dropped.
    shaker.SetLock(true);
    shaker.transform().SetLocalPosition({});
    shaker.SetLock(false);
    shaker.ApplyImpact({0.0f, 1.0f});
    // For 0.05 s: 0.05 x 10 releases 0.5, the damper keeps 1 - 0.4 = 0.6 of it, and 0.3 x 0.05
    // gives an offset of 0.015. For 0.1 s: 1.0 is released, 0.2 is kept, and the offset is 0.02.
    // The spring adds nothing in this first frame, because the offset is still zero.
    harness.Frame(c.frame);
    EXPECT_NEAR(shaker.Energy().y, c.energyLeft, 1e-5f) << c.name;
    EXPECT_NEAR(shaker.Offset().y, c.offset, 1e-5f) << c.name;
    EXPECT_NEAR(shaker.transform().LocalPosition().y, c.offset, 1e-5f) << c.name;
    EXPECT_FLOAT_EQ(shaker.Offset().x, 0.0f) << c.name;
  }
}

TEST_F(ShakeControllerTest, TheSpringBringsTheBoardBackToRest) {
  shaker.ApplyImpact({-2.0f, 1.0f});
  harness.RunFor(0.05);
  EXPECT_LT(shaker.Offset().x, 0.0f) << "a negative impact pushes the other way";
  EXPECT_GT(shaker.Offset().y, 0.0f);
  harness.RunFor(3.0);
  // Compared with exact zeros: the spring has to come to a full stop and not merely creep closer.
  EXPECT_EQ(shaker.Offset(), engine::Vector2{});
  EXPECT_EQ(shaker.transform().LocalPosition(), engine::Vector3{});
}

TEST_F(ShakeControllerTest, ALockedShakeIgnoresImpactsAndUnlockingStartsAtRestFromWhereTheBoardIs) {
  shaker.ApplyImpact({0.0f, 1.0f});
  harness.Frame(0.05f);
  shaker.SetLock(true);
  const engine::Vector3 frozen = shaker.transform().LocalPosition();
  shaker.ApplyImpact({5.0f, 5.0f});
  harness.RunFrames(5);
  EXPECT_EQ(shaker.transform().LocalPosition(), frozen);
  // The one entry is the impact from before the lock.
  EXPECT_EQ(shaker.Impulses().size(), 1u) << "the locked impact is not taken";

  // Moved by hand while locked, so that unlocking has a new place to pick up.
  shaker.transform().SetLocalPosition({0.25f, 0.0f, 0.0f});
  shaker.SetLock(false);
  EXPECT_EQ(shaker.Offset(), (engine::Vector2{0.25f, 0.0f}));
  EXPECT_EQ(shaker.Velocity(), engine::Vector2{});
  EXPECT_EQ(shaker.Energy(), engine::Vector2{}) << "the energy left before the lock is dropped";
}

TEST_F(ShakeControllerTest, TheImpactFlagAppliesItsEnergyOnceOnTheNextFrame) {
  shaker.impactEnergy = {0.0f, 2.0f};
  shaker.applyImpact = true;
  harness.Frame();
  EXPECT_FALSE(shaker.applyImpact);
  ASSERT_EQ(shaker.Impulses().size(), 1u);
  EXPECT_EQ(shaker.Impulses()[0], (engine::Vector2{0.0f, 2.0f}));
  harness.RunFrames(3);
  // Impulses keeps what it has taken, so a size still at one after three more frames shows that
  // the flag did not fire again.
  EXPECT_EQ(shaker.Impulses().size(), 1u);
}

}  // namespace
}  // namespace tilvane::board_view
