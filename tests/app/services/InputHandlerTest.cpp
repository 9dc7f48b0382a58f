/*
 * Checks how pointer input on an object becomes click, hold and drag events, and how a back press
 * is shared between the shop and the scene. The input tests queue pointer events, run frames so
 * that time passes, and compare the names the callbacks appended to events, so both the set of
 * events and their order matter. The back tests use a fake shop and need no engine.
 */
#include "app/services/InputHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/GameBackController.h"
#include "app/services/IShopState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

using engine::PointerPhase;

// A box under the screen's centre with an input handler that writes down what it raises.
class InputHandlerTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(100, 200);
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().orthographicSize = 10.0f;
    auto& box = engine::GameObject::Create("Box");
    box.AddComponent<engine::BoxCollider2D>().size = {2, 2};
    handler = &box.AddComponent<InputHandler>();
    handler->pointerHoldThreshod = 0.5f;
    // Makes one callback per event name. The name is captured by value because the parameter is
    // gone once record returns.
    auto record = [this](std::string name) {
      return [this, name](const engine::PointerEventData&) { events.push_back(name); };
    };
    handler->OnPointerClicked = record("click");
    handler->OnPointerHold = record("hold");
    handler->OnDragStart = record("drag start");
    handler->OnDragging = record("dragging");
    handler->OnDragEnd = record("drag end");
    handler->OnPointerUpEv = record("up");
    harness.RunFrames(1);
  }

  // Queues one event and runs a frame, so it has been handled when this returns and two events do
  // not share a frame.
  void Pointer(PointerPhase phase, engine::Vector2 at = kCentre) {
    harness.Engine().Input().QueuePointer(phase, at);
    harness.RunFrames(1);
  }

  // Half of the 100 by 200 screen set in SetUp; the two have to change together.
  static constexpr engine::Vector2 kCentre{50, 100};
  InputHandler* handler = nullptr;
  std::vector<std::string> events;
};

TEST_F(InputHandlerTest, APressHeldPastTheThresholdHoldsOnce) {
  Pointer(PointerPhase::Down);
  harness.RunFor(0.6);
  Pointer(PointerPhase::Up);
  // A hold does not suppress the click: releasing after 0.6 s, past the threshold of 0.5, still
  // raises both up and click.
  EXPECT_EQ(events, (std::vector<std::string>{"hold", "up", "click"}));
  EXPECT_NE(handler->InputCollider(), nullptr);
}

TEST_F(InputHandlerTest, AShortPressOnlyReleasesAndClicks) {
  Pointer(PointerPhase::Down);
  harness.RunFor(0.3);
  Pointer(PointerPhase::Up);
  // Waits well past the threshold after the release, to show that a hold still pending from the
  // press does not fire late.
  harness.RunFor(1.0);
  EXPECT_EQ(events, (std::vector<std::string>{"up", "click"}));
}

TEST_F(InputHandlerTest, ADragCancelsTheHoldAndNoClickFollows) {
  Pointer(PointerPhase::Down);
  Pointer(PointerPhase::Move, {80, 100});
  harness.RunFor(1.0);
  Pointer(PointerPhase::Up, {80, 100});
  // One move raises both drag start and dragging. On release, up comes before drag end, and no
  // click follows.
  EXPECT_EQ(events, (std::vector<std::string>{"drag start", "dragging", "up", "drag end"}));
  EXPECT_FALSE(handler->IsDragging());
  // The start position is where the first move was reported, not where the press began.
  EXPECT_EQ(handler->StartDragPosition(), (engine::Vector2{80, 100}));
}

TEST_F(InputHandlerTest, ASecondPressRestartsTheHoldTiming) {
  Pointer(PointerPhase::Down);
  harness.RunFor(0.4);
  // Called directly, past the input queue. It restarts the timing, so the hold comes 0.5 s after
  // this press: not yet at 0.3 s, but by 0.6 s.
  handler->OnPointerDown({});  // a second finger on the same object
  harness.RunFor(0.3);
  EXPECT_TRUE(events.empty()) << "0.7 s since the first press, 0.3 s since the second";
  harness.RunFor(0.3);
  EXPECT_EQ(events, std::vector<std::string>{"hold"});
}

// CloseShop clears showing as a real close would, and closes counts the calls, so a test can tell
// a close that was never asked for from one that was.
class FakeShop final : public IShopState {
 public:
  bool IsShopShowing() const override { return showing; }
  void CloseShop() override {
    showing = false;
    ++closes;
  }
  bool showing = false;
  int closes = 0;
};

TEST(GameBackControllerTest, BackClosesAShowingShopFirst) {
  FakeShop shop;
  GameBackController back(shop);
  // The result says whether the press was used up: false passes it on to the scene, and a shop
  // that is not showing must not be closed again.
  EXPECT_FALSE(back.OnBack()) << "a closed shop leaves the press to the scene";
  EXPECT_EQ(shop.closes, 0);
  shop.showing = true;
  EXPECT_TRUE(back.OnBack());
  EXPECT_EQ(shop.closes, 1);
  EXPECT_FALSE(shop.showing);
  EXPECT_FALSE(GameBackController().OnBack()) << "without a shop bound every press goes to the scene";
}

}  // namespace
}  // namespace tilvane::app
