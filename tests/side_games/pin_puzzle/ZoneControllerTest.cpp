/*
 * Checks how a zone counts the items that enter it and when that wins or loses the level. The
 * counting tests place the zone out of reach and call RegisterEnteredItem themselves, so the
 * numbers don't depend on motion; the bomb and stay-check tests drive real bodies into the zone
 * through physics. The outcome is read from levelData, which outlasts each built level. Tests that
 * build several levels therefore destroy the old one and reset the record between rounds.
 */
#include "side_games/pin_puzzle/ZoneController.h"

#include "PuzzleFixture.h"
#include "side_games/pin_puzzle/LevelManager.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

class ZoneControllerTest : public PuzzleFixture {
 protected:
  // Without gravity the items stay where they are placed and a pushed body keeps its line. Stone
  // is copied from the coin, so both kinds have two states, 0 and 1.
  ZoneControllerTest() {
    world.SetGravity({0.0f, 0.0f});
    ItemTemplate coin;
    coin.itemType = ItemType::Coin;
    coin.states = {{}, {}};
    itemTemplates["Coin"] = coin;
    ItemTemplate stone = coin;
    stone.itemType = ItemType::Stone;
    itemTemplates["Stone"] = stone;
  }

  // A zone far from `coins` coins and `stones` stones, spread out so that nothing touches.
  ZoneController& Level(int coins, int stones, const std::string& zoneSettings) {
    // The settings are spliced in as raw JSON members, so they come without braces or a leading
    // comma.
    std::string pieces = R"({"kind": "Zone", "name": "Zone", "position": {"x": 0, "y": 50}, "size": {"x": 1, "y": 1})" +
                         (zoneSettings.empty() ? "" : ", " + zoneSettings) + "}";
    for (int i = 0; i < coins; ++i)
      pieces += R"(, {"kind": "Item", "name": "Coin)" + std::to_string(i) + R"(", "template": "Coin", "position": {"x": )" +
                std::to_string(i) + R"(, "y": 0}})";
    for (int i = 0; i < stones; ++i)
      pieces += R"(, {"kind": "Item", "name": "Stone)" + std::to_string(i) + R"(", "template": "Stone", "position": {"x": )" +
                std::to_string(i) + R"(, "y": 5}})";
    Build(R"({"pieces": [)" + pieces + "]}");
    RunSteps(1);
    return *Piece<ZoneController>("Zone");
  }
  // The controller is looked for in the children too, as the item built from the template may sit
  // below the named piece.
  ItemController& Item(const std::string& name) { return *engine::GameObject::Find(name)->GetComponentInChildren<ItemController>(); }
  // The range leaves out its end: from 0 to 5 enters items 0 to 4.
  void Enter(ZoneController& zone, const std::string& prefix, int from, int to) {
    for (int i = from; i < to; ++i) zone.RegisterEnteredItem(Item(prefix + std::to_string(i)));
  }
};

TEST_F(ZoneControllerTest, PercentagesAndCompletionFollowTheRequiredFraction) {
  struct Case {
    const char* name;
    int coins;
    std::string settings;
    int entered;
    const char* shows;
    bool complete;
  };
  // The percentage is the share of the required amount, cut to a whole number: 2 of 10 against 0.5
  // gives 40%, and 98 of 100 against 0.99 gives 98.98, shown as 98%. With a required fraction of 0
  // it is the plain share, 3 of 7 or 42%, though the zone already counts as complete.
  const Case cases[] = {
      {"half of 10, two in", 10, R"("targetItems": [{"itemType": "Coin"}], "requiredTargetFraction": 0.5)", 2, "40%", false},
      {"half of 10, five in", 10, R"("targetItems": [{"itemType": "Coin"}], "requiredTargetFraction": 0.5)", 5, "100%", true},
      {"fraction 0, three of 7", 7, R"("targetItems": [{"itemType": "Coin"}], "requiredTargetFraction": 0)", 3, "42%", true},
      {"default 0.99, 99 of 100", 100, R"("targetItems": [{"itemType": "Coin"}])", 99, "100%", true},
      {"default 0.99, 98 of 100", 100, R"("targetItems": [{"itemType": "Coin"}])", 98, "98%", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneController& zone = Level(c.coins, 0, c.settings);
    Enter(zone, "Coin", 0, c.entered);
    EXPECT_EQ(zone.PercentageText(), c.shows);
    EXPECT_EQ(zone.IsTargetItemFillCompleted(), c.complete);
    // Items may keep entering after completion, as in the fraction 0 case, but the animation plays
    // once.
    EXPECT_EQ(zone.FilledAnimationPlays(), c.complete ? 1 : 0);
    // The next case reuses the same object names, so the old level has to be gone before they are
    // looked up again. The item counts live in levelData and would otherwise add up across cases.
    harness.Engine().DestroyImmediate(*engine::GameObject::Find("Level"));
    levelData.ResetItemCounts();
  }
}

TEST_F(ZoneControllerTest, AZoneWhoseTargetKindHasNoItemsIsFullAndTheLevelIsWonAtOnce) {
  ZoneController& zone = Level(0, 3, R"("targetItems": [{"itemType": "Water"}], "loseOnOtherItemEnter": false)");
  // No item is of the target kind, so there is nothing to divide by; such a zone counts as full,
  // and the single step run by Level is enough to win.
  EXPECT_FLOAT_EQ(zone.GetFilledFraction(), 1.0f);
  EXPECT_TRUE(levelData.IsGameOver());
  EXPECT_TRUE(levelData.Won());
}

TEST_F(ZoneControllerTest, ForbiddenItemsLoseAtTheRequiredShare) {
  ZoneController& zone = Level(2, 4, R"("targetItems": [{"itemType": "Coin"}], "requiredLoseFraction": 0.5)");
  zone.RegisterEnteredItem(Item("Stone0"));
  EXPECT_FALSE(levelData.IsGameOver()) << "1 of 4 forbidden is below half";
  zone.RegisterEnteredItem(Item("Stone0"));
  EXPECT_FALSE(levelData.IsGameOver()) << "the same item again counts once";
  // The second different stone makes 2 of 4, and reaching the required half exactly is enough to
  // lose.
  zone.RegisterEnteredItem(Item("Stone1"));
  EXPECT_TRUE(levelData.IsGameOver());
  EXPECT_FALSE(levelData.Won());
}

TEST_F(ZoneControllerTest, AnItemOfATargetKindInAnotherStateIsForbidden) {
  ZoneController& zone = Level(2, 0, R"("targetItems": [{"itemType": "Coin", "states": [0]}])");
  ItemController& coin = Item("Coin0");
  // The zone accepts coins in state 0 only, so the state is changed before the coin enters. With
  // no lose fraction given, this one item ends the level.
  coin.state = 1;
  zone.RegisterEnteredItem(coin);
  EXPECT_TRUE(levelData.IsGameOver());
  EXPECT_FALSE(levelData.Won());
}

TEST_F(ZoneControllerTest, ABombEnteringLosesOnlyWhenTheZoneSaysSo) {
  for (bool loses : {false, true}) {
    SCOPED_TRACE(loses ? "loseOnBombEnter" : "bombs allowed");
    Build(std::string(R"({"pieces": [
      {"kind": "Zone", "name": "Zone", "position": {"x": 0, "y": 0}, "size": {"x": 2, "y": 2},
       "targetItems": [{"itemType": "Coin"}], "loseOnBombEnter": )") + (loses ? "true" : "false") + R"(},
      {"kind": "Item", "name": "Coin", "template": "Coin", "position": {"x": 20, "y": 0}},
      {"kind": "Bomb", "name": "Bomb", "position": {"x": 4, "y": 0}, "radius": 0.2, "impactRadius": 0.5}]})");
    RunSteps(1);
    // At 8 units a second the bomb covers about 6 units in 30 steps (0.75 s), enough to reach the
    // zone from x 4. The coin at x 20 only keeps the zone from being full at the start.
    engine::GameObject::Find("Bomb")->GetComponent<PhysicsBody>()->Body()->SetVelocity({-8.0f, 0.0f});
    RunSteps(30);
    EXPECT_EQ(levelData.IsGameOver(), loses);
    harness.Engine().DestroyImmediate(*engine::GameObject::Find("Level"));
    levelData.ResetItemCounts();
    levelData.ReportRestart();
  }
}

TEST_F(ZoneControllerTest, AForbiddenItemLosesOnlyIfItStillOverlapsWhenTheStayCheckIsDue) {
  for (bool pushedOut : {true, false}) {
    SCOPED_TRACE(pushedOut ? "pushed out in time" : "still inside");
    Build(R"({"pieces": [
      {"kind": "Zone", "name": "Zone", "position": {"x": 0, "y": 0}, "size": {"x": 2, "y": 2},
       "targetItems": [{"itemType": "Coin"}], "loseItemsStayDuration": 2},
      {"kind": "Item", "name": "Coin", "template": "Coin", "position": {"x": 20, "y": 0}},
      {"kind": "Item", "name": "Stone", "template": "Stone", "position": {"x": 3, "y": 0}}]})");
    RunSteps(1);
    physics::Body& stone = *engine::GameObject::Find("Stone")->GetComponentInChildren<PhysicsBody>()->Body();
    // Twenty steps at 6 units a second move the stone 3 units, from x 3 to the zone at 0, where it
    // is stopped.
    stone.SetVelocity({-6.0f, 0.0f});
    RunSteps(20);  // in the zone by now
    stone.SetVelocity({0.0f, 0.0f});
    RunSeconds(1.0f);
    EXPECT_FALSE(levelData.IsGameOver()) << "the check is 2 s after entry";
    // Entry came less than 0.5 s before the stop, so after the first second at most 1.5 s have
    // passed, and the further 1.5 s carry the test past the 2 s check. Moving the body out
    // beforehand must cancel the loss, since what counts is the overlap at that moment.
    if (pushedOut) stone.SetTransform({10.0f, 0.0f}, 0.0f);
    RunSeconds(1.5f);
    EXPECT_EQ(levelData.IsGameOver(), !pushedOut);
    harness.Engine().DestroyImmediate(*engine::GameObject::Find("Level"));
    levelData.ResetItemCounts();
    levelData.ReportRestart();
  }
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
