#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/entities/Slot.h"
#include "board_view/PaperPlaneEffectController.h"
#include "board_view/RocketEffectController.h"

namespace tilvane::board_view {
namespace {

using board::ExplosionType;
using board::Side;

TEST(ExplosiveEffectsTest, APaperPlanesFlightShowsWhatItCarries) {
  const struct {
    ExplosionType carried;
    std::string_view animation;
  } cases[] = {
      {ExplosionType::None, "to_slot"},
      {ExplosionType::Bomb, "to_slot_with_bomb"},
      {ExplosionType::VerticalRocket, "to_slot_with_rocket"},
      {ExplosionType::HorizontalRocket, "to_slot_with_rocket"},
      {ExplosionType::PaperPlane, "to_slot"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PaperPlaneEffectController::FlightAnimationName(c.carried), c.animation)
        << static_cast<int>(c.carried);

  app::Match3PresentationParameters parameters;
  EXPECT_FLOAT_EQ(PaperPlaneEffectController::TimeScale(parameters), 1.0f);
  parameters.paperPlaneDesiredAnimationDuration = 2.333f / 2.0f;
  EXPECT_FLOAT_EQ(PaperPlaneEffectController::TimeScale(parameters), 2.0f);
}

TEST(ExplosiveEffectsTest, ARocketHalfFacesAndStepsAlongAStraightSideOnly) {
  const struct {
    Side side;
    float angle;
    engine::Vector2 step;
  } cases[] = {
      {Side::Right, 0.0f, {1.0f, 0.0f}},
      {Side::Top, 90.0f, {0.0f, 1.0f}},
      {Side::Left, 180.0f, {-1.0f, 0.0f}},
      {Side::Bottom, 270.0f, {0.0f, -1.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RocketEffectController::DirectionAngle(c.side), c.angle);
    EXPECT_EQ(RocketEffectController::DirectionVector(c.side), c.step);
  }
  for (Side diagonal : {Side::TopRight, Side::BottomLeft, Side::Null}) {
    EXPECT_THROW(RocketEffectController::DirectionAngle(diagonal), std::out_of_range);
    EXPECT_THROW(RocketEffectController::DirectionVector(diagonal), std::out_of_range);
  }
}

TEST(ExplosiveEffectsTest, ARocketHalfThatHitNothingTravelsNoCells) {
  board::Slot origin({4, 4});
  board::Slot blocker({4, 6});
  EXPECT_EQ(RocketEffectController::CellsTravelled({&origin, &origin, Side::Top, false}), 0);
  EXPECT_EQ(RocketEffectController::CellsTravelled({&origin, &blocker, Side::Top, true}), 2);
}

}  // namespace
}  // namespace tilvane::board_view
