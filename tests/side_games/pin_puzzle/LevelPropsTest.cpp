/*
 * Checks how fans, pushers, portals, spinners and weight-driven movers act on items or on their
 * own transforms. The constructor turns gravity off, so that a measured velocity comes from the
 * prop or the test itself, and registers a light and a heavy coin. Level() adds a goal and a spare
 * coin to the pieces of a test. The tests then step the world, click a prop's input or advance a
 * mover by hand, and compare velocity, position or share with worked values.
 */
#include "PuzzleFixture.h"
#include "platform/engine/Transform.h"
#include "side_games/pin_puzzle/FanController.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/ItemPusher.h"
#include "side_games/pin_puzzle/PortalController.h"
#include "side_games/pin_puzzle/SpinnerController.h"
#include "side_games/pin_puzzle/WeightTriggeredMover.h"
#include "side_games/pin_puzzle/ZoneController.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

class LevelPropsTest : public PuzzleFixture {
 protected:
  LevelPropsTest() {
    world.SetGravity({0.0f, 0.0f});
    ItemTemplate coin;
    coin.itemType = ItemType::Coin;
    coin.states = {{}};
    itemTemplates["Coin"] = coin;
    ItemTemplate heavy = coin;
    heavy.density = 20.0f;
    heavy.radius = 0.2f;
    itemTemplates["Heavy"] = heavy;
  }
  // The goal at y = 40 keeps the level from being won on its start, and the loose coin at (30, 30)
  // gives that goal something to count, far from the props.
  void Level(const std::string& pieces) {
    Build(R"({"pieces": [{"kind": "Zone", "name": "Goal", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40},
                          "targetItems": [{"itemType": "Coin"}]},
                         {"kind": "Item", "template": "Coin", "position": {"x": 30, "y": 30}}, )" + pieces + "]}");
    RunSteps(1);
  }
  // Looks up the item without any check, so it must be called after Level() and with the name of
  // an item that exists.
  physics::Body& BodyOf(const std::string& name) {
    return *engine::GameObject::Find(name)->GetComponentInChildren<ItemController>()->body->Body();
  }
};

TEST_F(LevelPropsTest, AFanTurnedAQuarterCounterClockwisePushesTowardsNegativeX) {
  // The fan pushes along its own up direction. Turned by 90 degrees, (0, 1) becomes (-1, 0), so
  // the area of length 4 reaches over the coin at x = -1 and the push has no part in y.
  Level(R"({"kind": "Fan", "name": "Fan", "rotation": 90, "isTurnedOn": true, "pushIntensity": 40,
            "areaSize": {"x": 1, "y": 4}},
           {"kind": "Item", "name": "Coin", "template": "Coin", "position": {"x": -1, "y": 0}})");
  RunSteps(5);
  const physics::Vector2 v = BodyOf("Coin").Velocity();
  EXPECT_LT(v.x, -0.1f);
  EXPECT_NEAR(v.y, 0.0f, 1e-4f);
  Piece<FanController>("Fan")->inputController->Click();
  EXPECT_FALSE(Piece<FanController>("Fan")->isTurnedOn);
}

TEST_F(LevelPropsTest, APusherGivesLightAndHeavyItemsTheSameSpeedChange) {
  Level(R"({"kind": "Pusher", "name": "Pusher", "size": {"x": 3, "y": 1}, "acceleration": 10},
           {"kind": "Item", "name": "Light", "template": "Coin", "position": {"x": -1, "y": 0}},
           {"kind": "Item", "name": "Heavy", "template": "Heavy", "position": {"x": 1, "y": 0}})");
  // Makes the comparison below mean something: with more than ten times the mass, an equal force
  // would give the heavy item less than a tenth of the speed. Equal speeds need a force that grows
  // with mass.
  ASSERT_GT(BodyOf("Heavy").Mass(), BodyOf("Light").Mass() * 10.0f);
  RunSteps(2);
  EXPECT_GT(BodyOf("Light").Velocity().y, 0.0f);
  EXPECT_FLOAT_EQ(BodyOf("Light").Velocity().y, BodyOf("Heavy").Velocity().y);
}

TEST_F(LevelPropsTest, ABodyComingOutOfAPortalInsideItsTriggerIsNotSentBack) {
  Level(R"({"kind": "Portal", "name": "In", "nextPortal": "Out", "radius": 0.3, "position": {"x": 0, "y": 0}},
           {"kind": "Portal", "name": "Out", "nextPortal": "In", "radius": 0.3, "spawnRadius": 0.05, "position": {"x": 5, "y": 0}},
           {"kind": "Item", "name": "Coin", "template": "Coin", "position": {"x": -1, "y": 0}})");
  // At 3 units a second the coin covers 0.9 in the next 0.3 s, from x = -1 to about -0.1, past the
  // entry's edge at -0.3.
  BodyOf("Coin").SetVelocity({3.0f, 0.0f});
  RunSeconds(0.3f);  // reaches the entry
  RunSeconds(config.timing.portalMoveInDuration + config.timing.portalMoveOutDuration + 0.2f);
  // The exit leads back to the entry, so a coin taken in again would travel back towards x = 0.
  // The extra half second gives that time to show.
  RunSeconds(0.5f);
  const physics::Vector2 p = BodyOf("Coin").Position();
  EXPECT_GT(p.x, 4.5f) << "came out of the exit, inside its trigger, and went on with its speed";
  EXPECT_TRUE(BodyOf("Coin").Simulated());
}

TEST_F(LevelPropsTest, ASpinnerOfSpeedZeroDoesNotTurnYetATouchReversesItForLater) {
  Level(R"({"kind": "Spinner", "name": "Spinner", "speed": 0, "size": {"x": 1, "y": 1}})");
  auto& spinner = *Piece<SpinnerController>("Spinner");
  RunSteps(10);
  EXPECT_FLOAT_EQ(spinner.spinningTransform->Rotation(), 0.0f);
  // The click flips the direction even at a standstill. Angles grow counter-clockwise, so turning
  // clockwise gives the negative angle below.
  spinner.inputController->Click();
  EXPECT_TRUE(spinner.clockwise);
  spinner.speed = 90.0f;
  RunSteps(4);
  EXPECT_NEAR(spinner.spinningTransform->Rotation(), -9.0f, 1e-3f) << "clockwise: 90 a second for 0.1 s";
}

TEST_F(LevelPropsTest, AWeightTriggeredMoverNeedsAtLeastASecondFromEmptyToFullAtMaxSpeed1) {
  Level(R"({"kind": "Zone", "name": "Scale", "size": {"x": 1, "y": 1}, "position": {"x": 10, "y": 0},
            "targetItems": [{"itemType": "Stone"}], "loseOnOtherItemEnter": false},
           {"kind": "WeightTriggeredMover", "name": "Mover", "zone": "Scale", "springSpeed": 100, "maxSpeed": 1,
            "emptyPosition": {"x": 0, "y": 0}, "fullPosition": {"x": 0, "y": -1}})");
  ItemTemplate stone;
  stone.itemType = ItemType::Stone;
  stone.states = {{}};
  auto& mover = *Piece<WeightTriggeredMover>("Mover");
  auto& scale = *Piece<ZoneController>("Scale");
  // The level holds no stone, so this zone has a total of 0 and can give no share to follow. The
  // test therefore makes a second zone after counting one stone by hand.
  ASSERT_EQ(scale.TotalTargetItemsCount(), 0);
  // A zone of one stone, filled at once: the share jumps from 0 to 1.
  levelData.ResetItemCounts();
  levelData.CountItemType(ItemType::Stone, 1);
  levelData.ReportItemCountingDone();
  ItemController& item = LevelBuilder::BuildItem(stone, context, nullptr, "Stone");
  auto* fresh = &engine::GameObject::Create("Scale2").AddComponent<ZoneController>();
  fresh->Bind(context);
  fresh->targetItems = {{ItemType::Stone, {}}};
  RunSteps(1);
  mover.zone = fresh;
  // One stone entered out of a total of one makes a target share of 1.
  fresh->RegisterEnteredItem(item);
  ASSERT_FLOAT_EQ(mover.TargetShare(), 1.0f);
  // A springSpeed of 100 would close the gap almost at once, so maxSpeed sets the pace: 0.5 after
  // this call, 0.99 after the next, and then 0.02 more would make 1.01, which stops at the target
  // of 1.
  mover.Advance(0.5f);
  EXPECT_NEAR(mover.Share(), 0.5f, 1e-5f);
  mover.Advance(0.49f);
  EXPECT_LT(mover.Share(), 1.0f);
  mover.Advance(0.02f);
  EXPECT_FLOAT_EQ(mover.Share(), 1.0f);
  // At a share of 1 the target stands at fullPosition, where y is -1.
  EXPECT_NEAR(mover.moveTargets[0].transform->LocalPosition().y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
