/*
 * Runs the ring box and balloon strategies against a fake spine player and checks which animations
 * they start and when their callbacks fire. The fixture gives the player a duration for each clip
 * name and hands it to the facade, through which the strategies reach it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeViews.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/entities/BalloonStrategy.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/RingBoxStrategy.h"

namespace tilvane::board {
namespace {

class ObstacleStrategyTest : public ::testing::Test {
 protected:
  ObstacleStrategyTest() {
    for (const char* name : {"idle_1", "idle_2", "idle_3", "idle_1_full", "transition_3_to_2", "transition_2_to_1",
                             "transition_2_to_1_full", "to_target", "explosion", "line_right", "line_up"})
      player.durations[name] = 0.5f;
    facade.entitySpineAnimationController = &player;
  }

  test::FakeSpinePlayer player;
  ItemFacade facade;
  ItemStrategyHelper helper;
  GeneralConfig general;
};

TEST_F(ObstacleStrategyTest, ARingBoxShowsItsLayersAndFliesItsRingBeforeTheDestructionGoesOn) {
  RingBoxStrategy box(facade, helper, general);
  box.ChangeLayer(3, true);
  // The flag decides whether the idle clip is shown at once: (3, true) records only idle_3, while
  // (2, false) records transition_3_to_2 and then idle_2.
  box.ChangeLayer(2, false);
  box.ChangeLayer(1, false);
  EXPECT_EQ(player.played,
            (std::vector<std::string>{"idle_3@0", "transition_3_to_2@0", "idle_2@0", "transition_2_to_1@0", "idle_1@0"}));
  EXPECT_EQ(box.GetPaperPlaneCustomPoint(), -10000);

  std::vector<std::string> calls;
  box.SetFullState([&] { calls.push_back("ring"); });
  EXPECT_EQ(box.GetPaperPlaneCustomPoint(), 0);
  player.played.clear();
  box.ChangeLayer(1, true);
  // The destruction callback has to wait for the ring's flight, so both callbacks stay pending
  // until FinishAll, and the ring's comes first.
  box.PlayExplosionEffect([&] { calls.push_back("destruction"); });
  EXPECT_EQ(player.played, (std::vector<std::string>{"idle_1_full@0", "to_target@2"}));
  EXPECT_TRUE(calls.empty()) << "the ring is still flying";
  player.FinishAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"ring", "destruction"}));
}

TEST_F(ObstacleStrategyTest, BalloonLinesStopAtTheFirstSideThatIsNotStraight) {
  BalloonStrategy balloon(facade, helper);
  const Side sides[] = {Side::Right, Side::TopLeft, Side::Top};
  // Sides are handled in order and nothing is undone: Right has already played line_right when
  // TopLeft throws, and Top is never reached.
  EXPECT_THROW(balloon.SetupLines(sides), std::out_of_range);
  EXPECT_EQ(player.played, (std::vector<std::string>{"line_right@1"}));
}

}  // namespace
}  // namespace tilvane::board
