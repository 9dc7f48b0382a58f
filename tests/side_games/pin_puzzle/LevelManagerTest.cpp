/*
 * Checks when a level counts as won or lost, when that result is passed on, and when the tutorial
 * and the pin glow repeat. Each test builds a level, runs it so that it starts, then reports an
 * event or discards an item and reads the game-over state. levelData shows a result at once, while
 * the popup and the call to the manager follow only after a delay from the config, so the tests
 * move the clock to either side of that delay.
 */
#include "side_games/pin_puzzle/LevelManager.h"

#include "PuzzleFixture.h"
#include "side_games/pin_puzzle/PinController.h"
#include "side_games/pin_puzzle/ZoneController.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

class LevelManagerTest : public PuzzleFixture {
 protected:
  LevelManagerTest() {
    ItemTemplate coin;
    coin.itemType = ItemType::Coin;
    coin.states = {{}};
    itemTemplates["Coin"] = coin;
  }
};

TEST_F(LevelManagerTest, ALevelWithoutZonesIsWonOnStartAndTheFirstResultStands) {
  int gameOvers = 0;
  // Added before the first step, because the win is reported in that step.
  levelData.OnGameOver.Add([&] { ++gameOvers; });
  Build(R"({"pieces": [{"kind": "Item", "template": "Coin"}]})");
  RunSteps(1);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_TRUE(levelData.Won());
  // The game is decided already, so neither call changes the result or raises the event again.
  levelData.Lose();
  levelData.Win();
  EXPECT_EQ(gameOvers, 1);
  EXPECT_TRUE(levelData.Won());
  levelData.ReportRestart();
  EXPECT_TRUE(levelData.IsGameOver()) << "a win is final";
  RunSeconds(config.timing.winDelay + 0.05f);
  EXPECT_EQ(results.calls, (std::vector<std::string>{"win popup", "WinCurrentLevel"})) << "popup first, then the manager";
}

TEST_F(LevelManagerTest, ALossWaitsTheLoseDelayAndRestartReopensPlay) {
  // The zone at y = 40 is out of the coin's reach, so the level is neither won on its start nor by
  // the coin.
  Build(R"({"pieces": [{"kind": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40},
                        "targetItems": [{"itemType": "Coin"}]},
                       {"kind": "Item", "name": "Coin", "template": "Coin"}]})");
  RunSteps(1);
  EXPECT_FALSE(levelData.IsGameOver());
  engine::GameObject::Find("Coin")->GetComponentInChildren<ItemController>()->Discard();
  EXPECT_TRUE(levelData.IsGameOver()) << "a target kind discarded loses";
  EXPECT_FALSE(levelData.Won());
  // Stops 0.1 s short of the delay, where nothing may have been called yet. The 0.2 s below then
  // end 0.1 s past it.
  RunSeconds(config.timing.loseDelay - 0.1f);
  EXPECT_TRUE(results.calls.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(results.calls, (std::vector<std::string>{"lose popup", "LoseCurrentLevel"}));
  // Unlike a win, a loss is taken back by a restart.
  levelData.ReportRestart();
  EXPECT_FALSE(levelData.IsGameOver());
}

TEST_F(LevelManagerTest, DiscardingAnotherKindIsHarmless) {
  Build(R"({"pieces": [{"kind": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40},
                        "targetItems": [{"itemType": "Coin"}]},
                       {"kind": "Item", "template": "Coin"}]})");
  RunSteps(1);
  levelData.ReportItemDiscard(ItemType::Stone);
  EXPECT_FALSE(levelData.IsGameOver());
}

TEST_F(LevelManagerTest, TheTutorialRepeatsUntilThePlayerTouchesAPinAndTheGlowAfterEveryIdlePause) {
  // The delays are shortened before Build(), so the level starts with them.
  config.timing.tutorialDelay = 1.0f;
  config.timing.pinsGlowDelay = 2.0f;
  int tutorials = 0;
  levelData.OnTutorial.Add([&] { ++tutorials; });
  Build(R"({"pieces": [{"kind": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40},
                        "targetItems": [{"itemType": "Coin"}]},
                       {"kind": "Item", "template": "Coin", "position": {"x": 5, "y": 0}},
                       {"kind": "SpringyPin", "name": "Pin", "position": {"x": -5, "y": 0}}]})");
  // Tutorials fall due at about 1 s and 2 s, the first glow at about 2 s.
  RunSeconds(2.1f);
  EXPECT_EQ(tutorials, 2);
  auto* pin = Piece<SpringyPinController>("Pin");
  EXPECT_EQ(pin->GlowCount(), 1);
  levelData.ReportPinInteraction();
  // The interaction at 2.1 s moves the next glow to about 4.1 s. This run ends at 4.0 s, just
  // before it, and the next at 4.2 s, just after. Another tutorial would have come at about 3 s.
  RunSeconds(1.9f);
  EXPECT_EQ(tutorials, 2) << "never again after a pin interaction";
  EXPECT_EQ(pin->GlowCount(), 1) << "the interaction restarted the glow timer";
  RunSeconds(0.2f);
  EXPECT_EQ(pin->GlowCount(), 2);
}

TEST_F(LevelManagerTest, ItemsStillInSpawnersAndBoxesAreCounted) {
  Build(R"({"pieces": [
     {"kind": "Zone", "name": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40}, "targetItems": [{"itemType": "Coin"}]},
     {"kind": "Item", "template": "Coin", "position": {"x": 5, "y": 0}},
     {"kind": "ItemBox", "itemType": "Coin", "itemsToSpawn": ["Coin"], "count": 6, "position": {"x": -5, "y": 0}},
     {"kind": "InitialItemSpawner", "itemType": "Coin", "itemsToSpawn": ["Coin"], "count": 4, "radius": 0.5}]})");
  RunSteps(1);
  // One loose coin, 6 in the box and 4 from the spawner make 11. The zone must arrive at the same
  // total.
  EXPECT_EQ(levelData.GetItemTypeCount(ItemType::Coin), 11);
  EXPECT_EQ(Piece<ZoneController>("Zone")->TotalTargetItemsCount(), 11);
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
