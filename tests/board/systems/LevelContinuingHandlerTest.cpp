/*
 * Checks how a stopped level is resumed with extra moves, either from a bought offer or from moves
 * added directly. The fixture leaves the board as a level stop would, with no moves left and input
 * locked. Each test then calls the handler, looks at the session data, and runs the clock past the
 * planting delay to see which pieces reached the board.
 */
#include "board/systems/LevelContinuingHandler.h"

#include <gtest/gtest.h>

#include "PipelineScope.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "app/config/ShopPackages.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionInputData.h"
#include "board/systems/GameplayManager.h"
#include "board/testing/SystemTable.h"
#include "level_scene/CoreGameStateManager.h"
#include "platform/core/Log.h"

namespace tilvane::board {
namespace {

// Two blue beads, the right one under a hit lock, so only the left cell can take an offered piece.
class LevelContinuingHandlerTest : public ::testing::Test {
 protected:
  LevelContinuingHandlerTest() {
    // The tests run 0.6 seconds, just past this delay, so planting is due by then but not at the
    // moment of the call.
    pipeline.animations.ExtraMoveItemGenerationDelay = 0.5f;
    auto& board = pipeline.board;
    ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
    // Marks the beads as replaceable, so in the right cell it is the lock and not the bead that
    // keeps a piece out.
    bead.canReplaceByOtherItems = true;
    blue = &board.OwnItemModel(bead);
    for (ItemType type : {ItemType::Bomb, ItemType::Rainbow, ItemType::VerticalRocket, ItemType::HorizontalRocket}) {
      board.items.allItems.push_back(&board.OwnItemModel(test::Plain(type)));
    }
    board.items.allItems.push_back(blue);
    di::DiContainer& c = board.Container();
    c.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(levelAnalytics);
    analytics.Bind(c);
    c.Bind<level::CoreGameStateManager, board::ICoreGameStateManager>().FromInstance(stateManager);
    manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    c.Bind<GameplayManager>().FromInstance(*manager);
    c.BindInterfacesAndSelfTo<LevelContinuingHandler>().AsSingle();
    pipeline.AddBlock(2, 1);
    board.FinishBoard();
    pipeline.Put({0, 0}, {blue});
    pipeline.Put({1, 0}, {blue});
    board.Slots().Get({1, 0}).LockState.LockBy(LockCause::Hit);
    pipeline.Start<>();
    // Injected by hand at the end, once the bindings are complete and the pipeline has started.
    board.Container().Inject(*manager);
    board.Session<LevelData>().SetRemainingMoves(0);
    board.Session<SessionInputData>().AddLockedBy(LockCause::LevelStop);
  }

  // The cell must hold a stack, since the pointer is followed unchecked; a stack without items
  // gives None.
  ItemType TypeAt(Int2 coord) {
    Item* top = pipeline.board.Slots().Get(coord).CurrentItemStack->Top();
    return top ? top->Model()->itemType : ItemType::None;
  }

  testing::PipelineScope pipeline{2, 1};
  analytics::CoreLevelAnalyticsData levelAnalytics;
  analytics::testing::AnalyticsStandIns analytics;
  level::CoreGameStateManager stateManager;
  GameplayManager* manager = nullptr;
  const ItemModel* blue = nullptr;
};

TEST_F(LevelContinuingHandlerTest, ABoughtOfferAddsMovesResumesAtOnceAndPlantsWhatFitsAfterTheDelay) {
  auto& handler = pipeline.board.Get<LevelContinuingHandler>();
  core::LogCapture log;
  // Five moves and three pieces are offered, but only cell (0, 0) is free. The bomb is first in
  // the list and takes it; the other two share a single error line.
  handler.ContinueLevel(app::ExtraMoveOffer{900, 5, {ExplosionType::Bomb, ExplosionType::Rocket, ExplosionType::Rainbow}});

  EXPECT_EQ(pipeline.board.Session<LevelData>().RemainingMoves(), 5);
  EXPECT_EQ(pipeline.board.Session<LevelEndingData>().LastBoughtExtraMove, 1);
  EXPECT_EQ(levelAnalytics.PurchasedExtraMoves, 1);
  EXPECT_FALSE(pipeline.board.Session<SessionInputData>().IsLocked()) << "the level stop is lifted";
  EXPECT_EQ(stateManager.CurrentState(), board::GameState::Gameplay);
  EXPECT_EQ(TypeAt({0, 0}), ItemType::BlueBead) << "nothing is planted before the delay";

  pipeline.harness.RunFor(0.6);
  EXPECT_EQ(TypeAt({0, 0}), ItemType::Bomb);
  EXPECT_EQ(TypeAt({1, 0}), ItemType::BlueBead) << "a locked cell is not proper";
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u) << "the rocket and the rainbow found no cell";
}

TEST_F(LevelContinuingHandlerTest, AnAdvertsMovesResumeWithoutCountingAPurchase) {
  auto& handler = pipeline.board.Get<LevelContinuingHandler>();
  // The moves are added separately and ContinueLevel gets no offer, so no purchase is counted and
  // the bead is still there after the delay.
  handler.AddMoves(3);
  handler.ContinueLevel();
  pipeline.harness.RunFor(0.6);
  EXPECT_EQ(pipeline.board.Session<LevelData>().RemainingMoves(), 3);
  EXPECT_EQ(pipeline.board.Session<LevelEndingData>().LastBoughtExtraMove, 0);
  EXPECT_EQ(TypeAt({0, 0}), ItemType::BlueBead);
  EXPECT_FALSE(pipeline.board.Session<SessionInputData>().IsLocked());
}

}  // namespace
}  // namespace tilvane::board
