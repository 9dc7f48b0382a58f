// The flights of chocolates into their boxes, of hotdogs out of their makers and of cookies out of their boxes: where they start, how long they
// last and how they look. Without its view a flight lands at once, so the target cell is never left locked.
#include <gtest/gtest.h>

#include <stdexcept>

#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"
#include "board_view/ChocolatePresentationHandler.h"
#include "board_view/CookiePresentationHandler.h"
#include "board_view/HotdogPresentationHandler.h"

namespace tilvane::board {
namespace {

class RecordingFlights final : public board_view::ObjectMovementToSlotController::Factory {
 public:
  std::vector<std::pair<std::string, board_view::ObjectMovementToSlotData>> made;
  bool missing = false;  // as when the view's template is not in the scene
  // Asked first by the handlers; it says yes, so a missing view is found by Create's failure.
  bool CanCreateFrom(std::string_view) const override { return true; }
  board_view::ObjectMovementToSlotController* Create(std::string path, board_view::ObjectMovementToSlotData data) override {
    if (missing) throw std::runtime_error("no view template " + path);
    made.emplace_back(std::move(path), std::move(data));
    return nullptr;
  }
};

class FlyingPiecePresentationTest : public ::testing::Test {
 protected:
  FlyingPiecePresentationTest() {
    scope.presentation.chocolateMovementDuration = 0.3f;
    scope.presentation.hotdogMakerAnimationDuration = 0.5f;
    prefabs.chocolateCreation = "Chocolate";
    prefabs.hotdogCreation = "Hotdog";
    prefabs.cookieCreation = "Cookie";
    di::DiContainer& c = scope.board.Container();
    c.Bind<board_view::ObjectMovementToSlotController::Factory>().FromInstance(flights);
    c.Bind<board_view::ChocolateBoxBorderController::Factory>().FromInstance(borders);
    c.Bind<CoreGamePrefabs>().FromInstance(prefabs);
    c.BindInterfacesAndSelfTo<board_view::ChocolatePresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::HotdogPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::CookiePresentationHandler>().AsSingle();
    scope.AddBlock(5, 5);
    scope.board.FinishBoard();
    scope.Start<>();
  }

  testing::PipelineScope scope{5, 5};
  CoreGamePrefabs prefabs;
  RecordingFlights flights;
  board_view::ChocolateBoxBorderController::Factory borders;
};

TEST_F(FlyingPiecePresentationTest, AChocolateFliesForTheTunedTimeInItsOwnSkin) {
  int landed = 0;
  scope.board.Get<board_view::ChocolatePresentationHandler>().CreateChocolate(
      scope.board.Slots().Get({3, 4}), {1.0f, 2.0f, 0.0f}, "Camera", [&] { ++landed; });
  ASSERT_EQ(flights.made.size(), 1u);
  const auto& [path, data] = flights.made[0];
  EXPECT_EQ(path, "Chocolate");
  EXPECT_EQ(data.animName, "to_slot");
  EXPECT_FLOAT_EQ(data.duration, 0.3f);
  EXPECT_EQ(data.skin, "Camera");
  EXPECT_FLOAT_EQ(data.targetPosition.x, 3.0f);
  EXPECT_FLOAT_EQ(data.targetPosition.y, 4.0f);
  EXPECT_EQ(landed, 1) << "no view: it lands at once";
  data.onComplete();
  EXPECT_EQ(landed, 1) << "and only once";
}

TEST_F(FlyingPiecePresentationTest, AHotdogStartsHalfACellUpAndRightOfItsMaker) {
  ItemModel makerModel = test::Plain(ItemType::HotdogMaker, 2);
  auto stack = scope.Put({1, 1}, {&makerModel});
  int landed = 0;
  scope.board.Get<board_view::HotdogPresentationHandler>().MoveHotdogFromHotdogMaker(
      *stack->Items().front(), scope.board.Slots().Get({4, 0}), [&] { ++landed; });
  ASSERT_EQ(flights.made.size(), 1u);
  const auto& data = flights.made[0].second;
  EXPECT_EQ(flights.made[0].first, "Hotdog");
  EXPECT_FLOAT_EQ(data.initialPosition.x, 1.5f);
  EXPECT_FLOAT_EQ(data.initialPosition.y, 1.5f);
  EXPECT_FLOAT_EQ(data.targetPosition.x, 4.0f);
  EXPECT_FLOAT_EQ(data.duration, 0.5f);
  EXPECT_EQ(landed, 1);
}

// Whether the scene has the cookie's flight view or not, the cookie lands, once, so its cell is unlocked.
TEST_F(FlyingPiecePresentationTest, ACookieLandsOnceWithOrWithoutItsFlightView) {
  auto& cookies = scope.board.Get<board_view::CookiePresentationHandler>();
  int landed = 0;
  cookies.CreateCookie(scope.board.Slots().Get({2, 3}), {0.0f, 0.0f, 0.0f}, [&] { ++landed; });
  ASSERT_EQ(flights.made.size(), 1u);
  EXPECT_EQ(flights.made[0].first, "Cookie");
  EXPECT_EQ(landed, 1) << "the recorder makes no view";
  flights.made[0].second.onComplete();
  EXPECT_EQ(landed, 1) << "and only once";

  flights.missing = true;
  landed = 0;
  cookies.CreateCookie(scope.board.Slots().Get({2, 3}), {0.0f, 0.0f, 0.0f}, [&] { ++landed; });
  EXPECT_EQ(landed, 1) << "a template missing from the scene";
}

}  // namespace
}  // namespace tilvane::board
