/*
 * Checks how power-ups chosen before a level, and the pieces a parrot event gives, are planted on
 * the board. The fixture supplies recording fakes for stock, consumption and placement effects,
 * and Board() binds them into a hand-built board. A test selects power-ups, updates the system by
 * hand or through the scheduler, and runs the harness clock. Effects show up during the update,
 * while the pieces land later, so the tests look at the effects first and at the cells after about
 * half a second.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/CoreLevelAnalyticsData.h"
#include "app/services/LogHelper.h"
#include "app/services/PreLevelData.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/entities/Item.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/ParrotLiveOpsHandler.h"
#include "board/systems/PowerUpPlacementSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board/testing/SystemTable.h"
#include "board/testing/TestSecurity.h"
#include "board_view/PowerUpPlacementPresentationHandler.h"
#include "economy/shop/PowerUpsManager.h"
#include "economy/shop/ResourceManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "app/config/ParrotConfig.h"
#include "live_events/parrot/ParrotEntranceAnimationFactory.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using app::PowerUpType;
using testing::ExplosionTestBoard;

// A stock that the test sets directly. It does not go down when a power-up is consumed, because
// consumption goes to RecordedResources; a second placement would therefore not be stopped by an
// empty stock.
class OwnedPowerUps final : public economy::PowerUpsManager {
 public:
  int GetNumberOfPowerUp(PowerUpType type) const override {
    // A type that was never entered counts as none owned. find is used because operator[] would
    // insert an entry and cannot be called in a const method.
    const auto it = owned.find(type);
    return it == owned.end() ? 0 : it->second;
  }
  std::map<PowerUpType, int> owned;
};

class RecordedResources final : public economy::ResourceManager {
 public:
  // Adds one entry per call, so the list shows both which power-ups were paid for and how often.
  void ConsumePowerUp(PowerUpType type) override { consumed.push_back(type); }
  std::vector<PowerUpType> consumed;
};

class RecordedPlacement final : public board_view::PowerUpPlacementPresentationHandler {
 public:
  // Replaces the real effect and notes the cell. The list is in the order of the calls, which lets
  // a test tell the first piece's cell from the second's.
  void ShowPlacementEffect(Slot& slot) override { effects.push_back(slot.Coord); }
  std::vector<Int2> effects;
};

// A parrot whose player stands on step 3; step 2 rewards a bomb and a paper plane.
class SteppedParrot final : public live_events::ParrotEventManager {
 public:
  int CurrentStep() const override { return 3; }
  app::ParrotProgressionEventStep GetStep(int step) const override {
    // Steps other than 2 give no pieces. A system that asked for the current step 3 instead of the
    // passed one would plant nothing, and the parrot test would fail.
    if (step != 2) return {};
    return {"", {{ExplosionType::Bomb}, {ExplosionType::PaperPlane}}, 0};
  }
};

// The objects bound by instance are members of the fixture, so they outlive the board a test holds
// as a local. They also keep their state from one board to the next within a test, so loops have
// to clear what they count.
class PowerUpPlacementSystemTest : public tilvane::testing::HarnessTest {
 protected:
  PowerUpPlacementSystemTest() {
    // A fixed seed makes the random choice of cells the same on each run.
    core::Random::InitState(5);
    manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    // The tests step the system themselves.
    manager->Pause();
    powerUps = &engine::GameObject::Create("PowerUps").AddComponent<OwnedPowerUps>();
  }

  // scheduled: the system is an entry of the scheduler's table, as in a level, instead of stepped by hand.
  std::unique_ptr<ExplosionTestBoard> Board(std::vector<std::string_view> rows, bool scheduled = false) {
    // The lambda adds this fixture's bindings to those the test board brings along.
    auto board = std::make_unique<ExplosionTestBoard>(std::move(rows), [this, scheduled](di::DiContainer& c) {
      c.Bind<GameplayManager>().FromInstance(*manager);
      c.Bind<app::PreLevelData>().FromInstance(preLevel);
      c.Bind<economy::PowerUpsManager>().FromInstance(*powerUps);
      c.Bind<economy::ResourceManager>().FromInstance(resources);
      c.Bind<board::IPowerUpPlacementPresentationHandler>().FromInstance(placement);
      c.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(analytics);
      c.Bind<live_events::ParrotEventManager>().FromInstance(parrot);
      c.Bind<app::ParrotConfig>().FromInstance(parrotConfig);
      c.Bind<live_events::ParrotEntranceAnimationFactory>().FromInstance(entrance);
      c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
      c.BindInterfacesAndSelfTo<ParrotLiveOpsHandler>().AsSingle();
      // The scheduled variant also needs the game state manager, which the hand-stepped one does
      // without.
      if (scheduled) {
        c.Bind<level::CoreGameStateManager, board::ICoreGameStateManager>().FromInstance(stateManager);
        testing::AddTableSystem<PowerUpPlacementSystem>(c);
      } else {
        c.BindInterfacesAndSelfTo<PowerUpPlacementSystem>().AsSingle();
      }
    });
    // Plain beads give way to a planted piece.
    for (Slot* slot : board->Slots().GetAllSlots()) {
      // Empty cells are skipped, so a board made of dots offers no bead to replace.
      if (!slot->CurrentItemStack) continue;
      // The model is copied before the flag is set, since the item holds it as const and other
      // beads may share it. The board takes over the changed copy, which must live as long as the
      // item pointing to it.
      ItemModel bead = *slot->CurrentItemStack->TopNonAddOn()->Model();
      bead.canReplaceByOtherItems = true;
      board->Put(*slot, board->OwnItemModel(bead));
    }
    return board;
  }
  // Sets both things the system looks at, the choice and the stock. Passing 0 for owned gives a
  // power-up that is chosen but not in stock.
  void Select(PowerUpType type, int owned = 1) {
    preLevel.IsPowerUpSelected[type] = true;
    powerUps->owned[type] = owned;
  }
  // The cells whose top piece is of the type.
  static std::vector<Int2> CellsWith(ExplosionTestBoard& board, ItemType type) {
    std::vector<Int2> cells;
    for (Slot* slot : board.Slots().GetAllSlots()) {
      // Add-ons are passed over, so a bomb beneath one still counts as a bomb.
      const Item* top = slot->CurrentItemStack ? slot->CurrentItemStack->TopNonAddOn() : nullptr;
      if (top && top->Model()->itemType == type) cells.push_back(slot->Coord);
    }
    return cells;
  }
  // The direction of a planted rocket is left open, so both kinds are added up.
  static std::size_t Rockets(ExplosionTestBoard& board) {
    return CellsWith(board, ItemType::VerticalRocket).size() + CellsWith(board, ItemType::HorizontalRocket).size();
  }
  // True for cells that share a side: (0, 0) and (1, 0) differ by 1, while the diagonal (1, 1)
  // differs by 2 and a cell from itself by 0.
  static bool Touch(Int2 a, Int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

  GameplayManager* manager = nullptr;
  OwnedPowerUps* powerUps = nullptr;
  app::PreLevelData preLevel;
  RecordedResources resources;
  RecordedPlacement placement;
  analytics::CoreLevelAnalyticsData analytics;
  SteppedParrot parrot;
  app::ParrotConfig parrotConfig{0, 2.0f, {}};
  live_events::ParrotEntranceAnimationFactory entrance;
  storage::PlayerPrefsManager prefs{testing::TestSecurity(), nullptr};
  level::CoreGameStateManager stateManager;
};

TEST_F(PowerUpPlacementSystemTest, BombBlasterOnTwoCellsPlantsBombAndRocketEachAfterItsEffect) {
  Select(PowerUpType::BombBlaster);
  // With two cells for two pieces there is no spot away from the first piece, so the second has to
  // settle for a neighbour.
  auto board = Board({"br"});
  auto& system = board->System<PowerUpPlacementSystem>();
  TutorialData& tutorial = board->Session<TutorialData>();
  tutorial.HasTutorial = true;

  system.Update(0.02f);
  // A second is well beyond the half second a placement needs, so a piece that was merely delayed
  // would show here.
  harness.RunFor(1.0);
  EXPECT_TRUE(placement.effects.empty()) << "the tutorial runs";
  EXPECT_TRUE(resources.consumed.empty());

  tutorial.IsTutorialFinished = true;
  system.Update(0.02f);
  ASSERT_EQ(placement.effects.size(), 2u);
  EXPECT_TRUE(Touch(placement.effects[0], placement.effects[1])) << "the second comes from the neighbours' list";
  // The landing is bracketed: nothing after 0.3 s, both pieces after 0.5 s.
  harness.RunFor(0.3);
  EXPECT_TRUE(CellsWith(*board, ItemType::Bomb).empty()) << "nothing lands before its effect has played";
  harness.RunFor(0.2);
  EXPECT_EQ(CellsWith(*board, ItemType::Bomb), std::vector<Int2>{placement.effects[0]});
  EXPECT_EQ(Rockets(*board), 1u);
  // One charge pays for the bomb and the rocket together.
  EXPECT_EQ(resources.consumed, std::vector<PowerUpType>{PowerUpType::BombBlaster});
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::BombBlaster]);
  EXPECT_EQ(analytics.ConsumedBombBlasterPowerUp, 1);

  // Once per level: the level continuing after extra moves finds the work done.
  Select(PowerUpType::BombBlaster);
  system.Update(0.02f);
  system.Update(0.02f);
  EXPECT_EQ(placement.effects.size(), 2u);
}

TEST_F(PowerUpPlacementSystemTest, AfterTheLevelContinuesNothingIsPlantedAgain) {
  Select(PowerUpType::Rainbow, 2);
  Select(PowerUpType::BombBlaster, 2);
  auto board = Board({"brgb", "gbrg", "rgbr"}, true);
  auto& system = board->System<PowerUpPlacementSystem>();
  // The engine created the manager, not the container, so its dependencies are injected by hand,
  // and this must happen before Setup.
  board->Container().Inject(*manager);
  board->Session<GameplayEventsData>().OnBoardCreationComplete.Invoke();
  manager->Setup();
  manager->Resume();
  harness.RunFor(0.6);
  ASSERT_EQ(CellsWith(*board, ItemType::Rainbow).size(), 1u);
  ASSERT_EQ(CellsWith(*board, ItemType::Bomb).size(), 1u);
  // Two charges for three pieces, as the bomb blaster brings a rocket as well.
  ASSERT_EQ(resources.consumed.size(), 2u);
  EXPECT_FALSE(manager->IsActive(&system)) << "its work is done";

  // Out of moves, the player buys more: the general phase starts over with the power-ups chosen again.
  Select(PowerUpType::Rainbow, 1);
  Select(PowerUpType::BombBlaster, 1);
  // This makes the system active again, so it really runs a second time and has to find by itself
  // that its work is done.
  manager->ContinueGame();
  EXPECT_TRUE(manager->IsActive(&system));
  harness.RunFor(0.6);
  // Still the three effects of the first round: rainbow, bomb and rocket.
  EXPECT_EQ(placement.effects.size(), 3u);
  EXPECT_EQ(CellsWith(*board, ItemType::Rainbow).size(), 1u);
  EXPECT_EQ(CellsWith(*board, ItemType::Bomb).size(), 1u);
  EXPECT_EQ(resources.consumed.size(), 2u);
  // The new choice is left alone, so the player does not lose a power-up that was not planted.
  EXPECT_TRUE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_FALSE(manager->IsActive(&system));
}

TEST_F(PowerUpPlacementSystemTest, PiecesOnARoomyBoardNeverTouch) {
  // The cells are drawn at random, so one lucky draw would prove little. The choices are made anew
  // for each seed because planting clears them.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    core::Random::InitState(seed);
    placement.effects.clear();
    Select(PowerUpType::BombBlaster);
    Select(PowerUpType::Rainbow);
    auto board = Board({"brgb", "gbrg", "rgbr"});
    // The effects already name the cells, so there is no need to wait for the pieces to land.
    board->System<PowerUpPlacementSystem>().Update(0.02f);
    ASSERT_EQ(placement.effects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = i + 1; j < 3; ++j)
        EXPECT_FALSE(Touch(placement.effects[i], placement.effects[j])) << "seed " << seed;
  }
}

TEST_F(PowerUpPlacementSystemTest, WhatIsConsumedAndPlantedFollowsStockLimitAndAdvert) {
  // owned, infinite and advert are the inputs; rainbows, consumed and staysSelected are what must
  // come out.
  struct Case {
    std::string name;
    int owned;
    bool infinite;
    bool advert;
    std::size_t rainbows;
    std::size_t consumed;
    bool staysSelected;
  };
  // An owned rainbow is planted and paid for, and one without limit is planted for free even with
  // a stock of 0. With none owned nothing happens and the choice stays. With an advert the free
  // rainbow takes the place of the chosen one: one piece, not two, no charge, and the choice is
  // kept.
  const Case cases[] = {
      {"owned", 2, false, false, 1, 1, false},
      {"without limit", 0, true, false, 1, 0, false},
      {"none owned", 0, false, false, 0, 0, true},
      {"advert with chosen", 1, false, true, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh object drops the flags of the previous case, which would otherwise leak into this
    // one.
    preLevel = app::PreLevelData();
    resources.consumed.clear();
    Select(PowerUpType::Rainbow, c.owned);
    preLevel.HasInfinitePowerUp[PowerUpType::Rainbow] = c.infinite;
    preLevel.IsRainbowByAdActive = c.advert;
    auto board = Board({"brgb", "gbrg"});
    board->System<PowerUpPlacementSystem>().Update(0.02f);
    harness.RunFor(0.5);
    EXPECT_EQ(CellsWith(*board, ItemType::Rainbow).size(), c.rainbows);
    EXPECT_EQ(resources.consumed.size(), c.consumed);
    EXPECT_EQ(preLevel.IsPowerUpSelected[PowerUpType::Rainbow], c.staysSelected);
    EXPECT_FALSE(preLevel.IsRainbowByAdActive);
  }
}

TEST_F(PowerUpPlacementSystemTest, DoubleRocketDoublesThePlanesAndABoardWithoutRoomDropsEveryPiece) {
  Select(PowerUpType::DoubleRocket);
  Select(PowerUpType::BombBlaster);
  auto board = Board({"..", ".."});
  std::vector<std::string> log;
  // The sink holds a reference to the local log, so it has to be taken out again before the test
  // ends.
  app::LogHelper::SetSink([&log](core::LogLevel, std::string_view message) { log.emplace_back(message); });
  board->System<PowerUpPlacementSystem>().Update(0.02f);
  app::LogHelper::SetSink({});
  EXPECT_TRUE(board->Session<SessionExplosionData>().IsDoublePaperPlaneActive);
  EXPECT_TRUE(placement.effects.empty());
  // The bomb and the rocket of the blaster are the two pieces; the double rocket plants none and
  // only sets the flag checked above.
  EXPECT_EQ(log.size(), 2u) << "one error per dropped piece";
  // Both power-ups are charged, the blaster too although its pieces found no room.
  EXPECT_EQ(resources.consumed.size(), 2u);
}

TEST_F(PowerUpPlacementSystemTest, TheParrotsPiecesOfThePassedStepArriveAfterItsEntrance) {
  parrot.liveEventClientData.isActive = true;
  auto board = Board({"brgb", "gbrg", "rgbr"});
  auto& system = board->System<PowerUpPlacementSystem>();
  system.Update(0.02f);
  // The second update must not start another entrance or count the step twice.
  system.Update(0.02f);
  EXPECT_EQ(entrance.CreatedCount, 1);
  const auto& frequencies = prefs.AnalyticsClientSideData->ParrotStepsFrequency();
  ASSERT_EQ(frequencies.size(), 1u);
  // The statistics name the step the player stands on, 3, while the pieces come from step 2.
  EXPECT_EQ(frequencies[0].step, 3);
  EXPECT_EQ(frequencies[0].frequency, 1);

  // The effects begin between 1.9 s and 2.1 s, which fits the 2.0f in parrotConfig. No power-up
  // was selected, so both pieces are the parrot's.
  harness.RunFor(1.9);
  EXPECT_TRUE(placement.effects.empty());
  harness.RunFor(0.2);
  EXPECT_EQ(placement.effects.size(), 2u);
  harness.RunFor(0.5);
  EXPECT_EQ(CellsWith(*board, ItemType::Bomb).size(), 1u);
  EXPECT_EQ(CellsWith(*board, ItemType::PaperPlane).size(), 1u);
}

}  // namespace
}  // namespace tilvane::board
