/*
 * Feeds pointer and key events to the input system and checks what world objects, the input
 * queries and a pinch recognizer make of them. Events are queued first and take effect when a
 * frame runs, so each check follows a RunFrames call. Presses and releases are reported for one
 * frame, while held keys and touches last until their release. The fixture's screen and camera fix
 * the mapping from pixels to world units on which the tap positions depend.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using testing::HarnessTest;

class Clickable : public Component, public IPointerClickHandler, public IPointerDownHandler, public IDragHandler {
 public:
  int clicks = 0, downs = 0, drags = 0;
  void OnPointerClick(const PointerEventData&) override { ++clicks; }
  void OnPointerDown(const PointerEventData&) override { ++downs; }
  void OnDrag(const PointerEventData&) override { ++drags; }
};

class WorldInputTest : public HarnessTest {
 protected:
  void SetUp() override {
    Screen::SetSize(100, 200);
    auto& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    // The size is half the view's height, so 20 units span the 200 pixels.
    cam.AddComponent<Camera>().orthographicSize = 10.0f;  // 0.1 world units per pixel
  }
  Clickable& MakeBox(const char* name, Vector3 at, int order) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    // Reaches one unit to each side of the given position.
    go.AddComponent<BoxCollider2D>().size = {2, 2};
    go.AddComponent<SpriteRenderer>().sortingOrder = order;
    return go.AddComponent<Clickable>();
  }
  void Tap(Vector2 at) {
    auto& input = harness.Engine().Input();
    input.QueuePointer(PointerPhase::Down, at);
    // Down and up at one point within a single frame still make a click.
    input.QueuePointer(PointerPhase::Up, at);
    harness.RunFrames(1);
  }
};

TEST_F(WorldInputTest, ATapClicksTheTopmostColliderUnderThePointer) {
  auto& low = MakeBox("Low", {0, 0, 0}, 1);
  // Spans x from -0.5 to 1.5 and overlaps Low, which spans -1 to 1; at the centre both are hit and
  // the higher sortingOrder wins.
  auto& high = MakeBox("High", {0.5f, 0, 0}, 5);
  Tap({50, 100});  // screen centre is world (0, 0)
  EXPECT_EQ(high.clicks, 1);
  EXPECT_EQ(low.clicks, 0);
  Tap({42, 100});  // world x = -0.8: only the low box
  EXPECT_EQ(low.clicks, 1);
  // World x is (5 - 50) * 0.1 = -4.5, far outside both boxes, so the total stays at 2.
  Tap({5, 5});
  EXPECT_EQ(low.clicks + high.clicks, 2);
}

TEST_F(WorldInputTest, ADragIsNotAClickAndDisabledInputIgnoresPresses) {
  auto& box = MakeBox("Box", {0, 0, 0}, 0);
  auto& input = harness.Engine().Input();
  input.QueuePointer(PointerPhase::Down, {50, 100});
  input.QueuePointer(PointerPhase::Move, {50, 109});
  // The moves end 9 and then 11 pixels from the press, and just one counts as a drag. The last
  // point is 1.1 units from the centre, slightly past the box's edge at 1.
  input.QueuePointer(PointerPhase::Move, {50, 111});
  input.QueuePointer(PointerPhase::Up, {50, 111});
  harness.RunFrames(1);
  EXPECT_EQ(box.downs, 1);
  EXPECT_EQ(box.drags, 1);
  EXPECT_EQ(box.clicks, 0);

  input.SetEnabled(false);
  Tap({50, 100});
  // Still the one press from before the input was switched off.
  EXPECT_EQ(box.downs, 1);
}

TEST_F(WorldInputTest, BackKeyIsDownForOneFrame) {
  harness.Engine().Input().QueueKey(KeyCode::Escape, true);
  harness.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  harness.RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  // No release was queued, so the key stays held although its down report has ended.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(WorldInputTest, WhatAFrameSawIsGoneTheNextFrameWhenNoInputFollows) {
  auto& input = harness.Engine().Input();
  input.QueueKey(KeyCode::Escape, true);
  harness.RunFrames(1);
  input.QueueKey(KeyCode::Escape, false);
  harness.RunFrames(1);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  harness.RunFrames(1);
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  input.QueuePointer(PointerPhase::Down, {50, 100});
  harness.RunFrames(1);
  input.QueuePointer(PointerPhase::Move, {50, 130});
  harness.RunFrames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // A frame without events: the touch is still held, but its phase falls back to Stationary and
  // its movement to zero.
  harness.RunFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.y, 0.0f);

  input.QueuePointer(PointerPhase::Up, {50, 130});
  harness.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp());
  harness.RunFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WorldInputTest, PinchReportsTheChangeOfDistance) {
  auto& input = harness.Engine().Input();
  PinchRecognizer pinch;
  input.QueuePointer(PointerPhase::Down, {40, 100}, 1);
  input.QueuePointer(PointerPhase::Down, {60, 100}, 2);
  harness.RunFrames(1);
  // Needed once per frame: this call sees the fingers 20 pixels apart, which the next call
  // compares against.
  pinch.Update(input);
  input.QueuePointer(PointerPhase::Move, {30, 100}, 1);
  input.QueuePointer(PointerPhase::Move, {70, 100}, 2);
  harness.RunFrames(1);
  pinch.Update(input);
  EXPECT_TRUE(pinch.IsPinching());
  // The distance grows from 20 to 40 pixels, giving 40 / 20 = 2, and the midpoint of 30 and 70
  // stays at 50.
  EXPECT_FLOAT_EQ(pinch.ScaleDelta(), 2.0f);
  EXPECT_FLOAT_EQ(pinch.Center().x, 50.0f);
}

}  // namespace
}  // namespace tilvane::engine
