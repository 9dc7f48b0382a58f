/*
 * Sets up a tutorial hand and a tutorial arrow from step data and checks where each stands on the
 * screen and what it shows: the hand its looping gesture, the arrow its turn. The fixture fixes
 * the screen size and the camera, so that the expected points can be worked out with the same
 * WorldToScreenPoint call. The tests drive both controllers through Setup; the hand looks its cell
 * up in the injected slots, while the arrow finds its object by name.
 */
#include <gtest/gtest.h>

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board_view/TutorialArrowController.h"
#include "board_view/TutorialHandController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::HandType;
using board::Side;

// A portrait screen over a main camera, and a 6 x 6 board with one slot at (3, 3).
class TutorialPointersTest : public testing::HarnessTest {
 protected:
  TutorialPointersTest() {
    engine::Screen::SetSize(1080, 1920);
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    level.boardSizeX = level.boardSizeY = 6;
    container.Bind<board::LevelModel>().FromInstance(level);
    container.Bind<board::SessionDataContainer>().FromInstance(session);
    container.Inject(slots);
    slots.Initialize();
    // The position differs from the coordinate, so a hand placed by (3, 3) instead of (1.5, -2)
    // would fail.
    slots.Add({3, 3}, std::make_unique<board::Slot>(board::Int2{3, 3})).Position = {1.5f, -2.0f};
    container.Bind<board::SlotContainer>().FromInstance(slots);
  }
  engine::Camera* camera = nullptr;
  board::LevelModel level;
  board::SessionDataContainer session;
  board::SlotContainer slots;
  di::DiContainer container;
};

TEST_F(TutorialPointersTest, TheHandLoopsTheGestureOfItsStep) {
  struct Case {
    HandType type;
    Side direction;
    const char* animation;
  };
  // The last two rows have no gesture: a diagonal swipe and a pointer give an empty name. An entry
  // must still be on track 0 and loop, but its name is left unchecked.
  const Case cases[] = {
      {HandType::Tap, Side::Null, "click"},          {HandType::DoubleTap, Side::Right, "double_click"},
      {HandType::Swipe, Side::Top, "swipe_up"},      {HandType::Swipe, Side::Right, "swipe_right"},
      {HandType::Swipe, Side::Left, "swipe_left"},   {HandType::Swipe, Side::Bottom, "swipe_down"},
      {HandType::Swipe, Side::TopRight, ""},         {HandType::Pointer, Side::Top, ""},
  };
  auto& go = engine::GameObject::Create("Hand");
  auto& hand = go.AddComponent<TutorialHandController>();
  hand.skeleton = &go.AddComponent<anim::SkeletonAnimation>();
  container.Inject(hand);
  // One hand goes through all the rows, so each Setup also has to replace the gesture of the row
  // before.
  for (const Case& c : cases) {
    hand.Setup({.HasHand = true, .Type = c.type, .Direction = c.direction, .Coord = {3, 3}});
    const anim::TrackEntry* entry = hand.skeleton->GetAnimationState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::string(TutorialHandController::AnimationName(c.type, c.direction)), c.animation);
    if (*c.animation != '\0') {
      EXPECT_EQ(entry->AnimationName(), c.animation);
    }
    EXPECT_TRUE(entry->Loop) << c.animation;
  }
  // It stands on the slot's screen point; a coordinate without a slot leaves it there.
  const engine::Vector3 onSlot = camera->WorldToScreenPoint({1.5f, -2.0f, 0.0f});
  EXPECT_FLOAT_EQ(go.transform().Position().x, onSlot.x);
  EXPECT_FLOAT_EQ(go.transform().Position().y, onSlot.y);
  // (0, 5) lies within the 6 x 6 board but holds no slot, so this is an empty cell and not a
  // coordinate out of range.
  hand.Setup({.HasHand = true, .Type = HandType::Tap, .Coord = {0, 5}});
  EXPECT_FLOAT_EQ(go.transform().Position().x, onSlot.x) << "no slot there: the hand stays";
  EXPECT_FLOAT_EQ(go.transform().Position().y, onSlot.y);
}

TEST_F(TutorialPointersTest, TheArrowStandsOnItsObjectAndTurnsByItsDirection) {
  engine::Camera& camera = *this->camera;
  engine::GameObject::Create("Goal").transform().SetPosition({1, 2, 0});

  struct Case {
    Side direction;
    float turn;
  };
  // Down is the arrow's unturned direction and the turns run counter-clockwise from it; a diagonal
  // such as top-left adds no turn.
  const Case cases[] = {{Side::Right, 90}, {Side::Top, 180}, {Side::Left, 270}, {Side::Bottom, 0}, {Side::TopLeft, 0}};
  for (const Case& c : cases) {
    // A new arrow for each row, because the turn is added to the rotation it has: from 10 degrees,
    // right gives 100, and a following top on the same arrow would give 280 instead of 190.
    auto& arrow = engine::GameObject::Create("Arrow").AddComponent<TutorialArrowController>();
    arrow.transform().SetLocalRotation(10.0f);
    arrow.Setup({.HasArrow = true, .Direction = c.direction, .ObjectToPointAt = "Goal"});
    EXPECT_FLOAT_EQ(arrow.transform().LocalRotation(), 10.0f + c.turn) << static_cast<int>(c.direction);
    const engine::Vector3 expected = camera.WorldToScreenPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(arrow.transform().Position().x, expected.x);
    EXPECT_FLOAT_EQ(arrow.transform().Position().y, expected.y);
  }
  auto& stray = engine::GameObject::Create("Arrow").AddComponent<TutorialArrowController>();
  stray.transform().SetPosition({7, 8, 0});
  // The turn does not depend on finding the object: it goes from 0 to 270 although the position is
  // kept.
  stray.Setup({.HasArrow = true, .Direction = Side::Left, .ObjectToPointAt = "Nowhere"});
  EXPECT_EQ(stray.transform().Position(), (engine::Vector3{7, 8, 0})) << "nothing to point at: it stays";
  EXPECT_FLOAT_EQ(stray.transform().LocalRotation(), 270.0f);
}

}  // namespace
}  // namespace tilvane::board_view
