/*
 * Builds small levels from JSON text, taps or drags their pins through the pins' own controllers,
 * and reads back heights, flags and positions. Time moves only when a test runs steps of 0.025 s,
 * so a check placed straight after a tap sees what the tap did within the call, and a check after
 * RunSeconds sees the animation's result. Level must run before Pin, which looks the pieces up by
 * name. Durations come from the fixture's config, so the waits follow the timings in use.
 */
#include "side_games/pin_puzzle/PinController.h"

#include "PuzzleFixture.h"
#include "platform/engine/Transform.h"
#include "side_games/pin_puzzle/InputController.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

class PinControllerTest : public PuzzleFixture {
 protected:
  // The template must be registered before a level is built: the fixture's item factory looks in
  // itemTemplates first and tries to load the path when the name is missing.
  PinControllerTest() {
    ItemTemplate coin;
    coin.itemType = ItemType::Coin;
    coin.states = {{}};
    itemTemplates["Coin"] = coin;
  }
  // The zone and the far-off coin keep the level in play: a zone whose target kind has no items
  // counts as full and wins at once, and taps are ignored after game over. The pins text must hold
  // at least one piece, because the text before it ends in a comma.
  void Level(const std::string& pins) {
    Build(R"({"pieces": [{"kind": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40},
                          "targetItems": [{"itemType": "Coin"}]},
                         {"kind": "Item", "template": "Coin", "position": {"x": 30, "y": 0}}, )" + pins + "]}");
    RunSteps(1);
  }
  // The name must belong to a piece that carries a T; Piece gives null otherwise, and it is
  // dereferenced here.
  template <class T>
  T& Pin(const std::string& name) { return *Piece<T>(name); }
  void Tap(PinController& pin) { pin.inputController->Click(); }
};

TEST_F(PinControllerTest, APullOutPinIsFreedOnlyWhenItsBlockerHasGone) {
  Level(R"({"kind": "FadeAwayPin", "name": "Blocker", "position": {"x": 0, "y": 0}},
           {"kind": "FadeAwayPin", "name": "Pin", "position": {"x": 2, "y": 0}, "blockingPins": {"fadeAwayPins": ["Blocker"]}})");
  auto& blocker = Pin<FadeAwayPinController>("Blocker");
  auto& pin = Pin<FadeAwayPinController>("Pin");
  Tap(pin);
  RunSteps(1);
  EXPECT_TRUE(pin.inputController->HasClickAction()) << "a blocked tap keeps the pin's action";
  // Both taps fall in the same frame, so the blocker has begun to fade but is not gone when the
  // second one arrives, and it must still block.
  Tap(blocker);
  Tap(pin);
  RunSteps(2);
  EXPECT_NEAR(pin.PinHeight(), 0.0f, 0.06f) << "the blocker is only on its way out: the pin shakes about its place";
  // RunSeconds rounds to whole steps; the extra 0.1 s is four steps of margin past the end of the
  // fade.
  RunSeconds(config.timing.pinFadeAwayDuration + 0.1f);
  EXPECT_TRUE(blocker.IsDisappeared());
  EXPECT_EQ(blocker.pinLocalTransform, nullptr) << "its moving part (and colliders) went";
  Tap(pin);
  RunSeconds(config.timing.pinFadeAwayDuration + 0.1f);
  EXPECT_TRUE(pin.IsDisappeared());
}

TEST_F(PinControllerTest, AToggleDependencyBlocksWhileItsPinIsInTheNamedPosition) {
  Level(R"({"kind": "TogglePin", "name": "Gate", "isOpen": true, "position": {"x": 0, "y": 0}},
           {"kind": "FadeAwayPin", "name": "Pin", "position": {"x": 2, "y": 0},
            "blockingPins": {"togglePins": [{"togglePin": "Gate", "open": true}]}})");
  auto& gate = Pin<TogglePinController>("Gate");
  auto& pin = Pin<FadeAwayPinController>("Pin");
  EXPECT_FLOAT_EQ(gate.PinHeight(), gate.pinLength) << "an open toggle starts pulled out";
  // The dependency names the open position, so this tap is refused while the gate is out. Closing
  // the gate lifts the block, although the gate itself stays in the level.
  Tap(pin);
  RunSeconds(1.0f);
  EXPECT_FALSE(pin.IsDisappeared());
  Tap(gate);
  RunSeconds(config.timing.pinToggleDuration + 0.05f);
  EXPECT_FALSE(gate.IsOpen());
  EXPECT_NEAR(gate.PinHeight(), 0.0f, 1e-4f);
  Tap(pin);
  RunSeconds(1.0f);
  EXPECT_TRUE(pin.IsDisappeared());
}

TEST_F(PinControllerTest, AnOpenTogglePinBlockedFromClosingShakesAboutItsOpenPlace) {
  Level(R"({"kind": "FadeAwayPin", "name": "Lock", "position": {"x": 4, "y": 0}},
           {"kind": "TogglePin", "name": "Gate", "isOpen": true, "blockingPinsToClose": {"fadeAwayPins": ["Lock"]}})");
  auto& gate = Pin<TogglePinController>("Gate");
  Tap(gate);
  // The shake passes through the resting place, so one reading could miss it. The extremes over 30
  // steps (0.75 s) show that it swings by the offset both ways, and the last reading that it
  // settles.
  float lowest = gate.PinHeight(), highest = gate.PinHeight();
  for (int i = 0; i < 30; ++i) {
    RunSteps(1);
    lowest = std::min(lowest, gate.PinHeight());
    highest = std::max(highest, gate.PinHeight());
  }
  EXPECT_TRUE(gate.IsOpen());
  EXPECT_NEAR(gate.PinHeight(), gate.pinLength, 1e-4f);
  EXPECT_NEAR(highest - gate.pinLength, config.timing.pinBlockedAnimationOffset, 0.01f);
  EXPECT_NEAR(gate.pinLength - lowest, config.timing.pinBlockedAnimationOffset, 0.01f);
}

TEST_F(PinControllerTest, ASpringPinTappedTwiceReturnsOnceAfterTheSecondPopOut) {
  Level(R"({"kind": "SpringyPin", "name": "Spring", "pinLength": 1})");
  auto& spring = Pin<SpringyPinController>("Spring");
  int interactions = 0;
  levelData.OnPinInteraction.Add([&] { ++interactions; });
  Tap(spring);
  // The second tap lands halfway through the first pop-out. The next check comes a full pop-out
  // later, when a return left over from the first tap could already be pulling the pin in.
  RunSeconds(config.timing.pinSpringInDuration * 0.5f);
  Tap(spring);
  RunSeconds(config.timing.pinSpringInDuration + 0.05f);
  EXPECT_NEAR(spring.PinHeight(), 1.0f, 0.05f) << "out after the second tap's pop-out";
  RunSeconds(config.timing.pinSpringOutDuration + 0.1f);
  EXPECT_NEAR(spring.PinHeight(), 0.0f, 1e-4f);
  EXPECT_EQ(interactions, 2);
}

TEST_F(PinControllerTest, ATeleportingPinHandsItsPlaceToItsPartner) {
  Level(R"({"kind": "TeleportingPin", "name": "A", "appeared": true, "nextPin": "B"},
           {"kind": "TeleportingPin", "name": "B", "position": {"x": 3, "y": 0}})");
  auto& a = Pin<TeleportingPinController>("A");
  auto& b = Pin<TeleportingPinController>("B");
  EXPECT_TRUE(a.colliders[0]->Enabled());
  EXPECT_FALSE(b.colliders[0]->Enabled());
  // No step runs before the checks: the handover, colliders included, happens within the tap.
  Tap(a);
  EXPECT_FALSE(a.Appeared());
  EXPECT_TRUE(b.Appeared());
  EXPECT_FALSE(a.colliders[0]->Enabled());
  EXPECT_TRUE(b.colliders[0]->Enabled());
}

TEST_F(PinControllerTest, ASlidingPinMovesAtMostItsLimitPerStepAndReleasingDropsTheRest) {
  Level(R"({"kind": "SlidingPin", "name": "Slider", "slidingLine": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 2, "y": 2}]})");
  auto& slider = Pin<SlidingPinController>("Slider");
  // Ten steps at 0.02 use 0.2 of the 1.0 drag and leave 0.8 pending. Without StopDrag the next ten
  // would carry the slider on to 0.4.
  slider.AddDrag({1.0f, 0.0f});
  RunSteps(10);
  EXPECT_NEAR(slider.transform().LocalPosition().x, 0.2f, 1e-4f) << "0.02 a step";
  EXPECT_NEAR(slider.PendingDrag().x, 0.8f, 1e-4f);
  slider.StopDrag();
  RunSteps(10);
  EXPECT_NEAR(slider.transform().LocalPosition().x, 0.2f, 1e-4f);
}

TEST_F(PinControllerTest, ASlidingPinTurnsTheCornerAndStopsAtTheTracksEndForgettingTheDrag) {
  // A limit of 0 lets a whole drag apply in one step. The offset is a fraction of the segment: 0.9
  // of length 2 starts the slider at x 1.8, so a drag of 1 passes the corner at x 2.
  Level(R"({"kind": "SlidingPin", "name": "Slider", "slidingDeltaLimit": 0,
            "slidingLine": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 2, "y": 2}], "positionOffset": 0.9})");
  auto& slider = Pin<SlidingPinController>("Slider");
  slider.AddDrag({0.0f, 1.0f});  // across the first segment: goes nowhere until the corner
  RunSteps(1);
  EXPECT_EQ(slider.PendingDrag().SqrMagnitude(), 0.0f) << "no component along the segment";
  slider.AddDrag({1.0f, 0.0f});
  RunSteps(1);
  EXPECT_EQ(slider.positionIndex, 1);
  EXPECT_NEAR(slider.transform().LocalPosition().x, 2.0f, 1e-4f);
  // Only 2 units of track lie ahead, so the rest of the 5 is dropped rather than kept pending. The
  // rotation follows the upward segment.
  slider.AddDrag({0.0f, 5.0f});
  RunSteps(1);
  EXPECT_EQ(slider.positionIndex, 1);
  EXPECT_FLOAT_EQ(slider.positionOffset, 1.0f);
  EXPECT_NEAR(slider.transform().LocalPosition().y, 2.0f, 1e-4f);
  EXPECT_EQ(slider.PendingDrag().SqrMagnitude(), 0.0f);
  EXPECT_NEAR(slider.transform().LocalRotation(), 90.0f, 1e-3f);
}

TEST_F(PinControllerTest, TouchesDuringGameOverAreIgnored) {
  Level(R"({"kind": "SpringyPin", "name": "Spring"})");
  levelData.Lose();
  Tap(Pin<SpringyPinController>("Spring"));
  // A token still at 0 shows that the tap started no animation.
  EXPECT_EQ(Pin<SpringyPinController>("Spring").AnimationToken(), 0);
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
