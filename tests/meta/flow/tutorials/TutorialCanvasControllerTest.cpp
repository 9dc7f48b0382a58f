/*
 * Checks where the tutorial overlay puts its hole, blur pieces and arrows, and how it switches its
 * blurs, lifted objects, screen tap and text panel. The first two tests feed plain numbers to the
 * layout functions; the others drive an overlay made from its template, where the results land in
 * real rects. A target is followed in the overlay's Update, so a test that moves one runs a frame
 * or calls Update before it looks. Expected positions are in canvas units, which the fixture makes
 * equal to pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/flow/tutorials/TutorialCanvasLocation.h"
#include "meta/flow/tutorials/TutorialCanvasTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "support/AllocationCounter.h"
#include "support/HarnessTest.h"

namespace tilvane::meta::flow::tutorials {
namespace {

using engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The overlay from its template on a 720x1280 screen whose canvas keeps one unit a pixel.
class TutorialCanvasControllerTest : public testing::HarnessTest {
 protected:
  TutorialCanvasControllerTest() {
    engine::Screen::SetSize(720, 1280);
    RegisterTutorialCanvasTemplate("Test/TutorialCanvas");
    overlay = &engine::Resources::Instantiate<TutorialCanvasController>("Test/TutorialCanvas");
    auto* scaler = overlay->gameObject().GetComponent<gui::CanvasScaler>();
    // Replaces the template's own scaling, and the frame below lets the canvas take it up. With a
    // factor other than 1 the expected coordinates would no longer match screen pixels.
    scaler->uiScaleMode = gui::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1;
    harness.RunFrames(1);
  }

  // A panel at (100, 0) of scale 2 holding a 100x40 target at (30, -20), all centred.
  gui::RectTransform& MakeTarget() {
    // The scale of 2 tells a true conversion from a plain sum of offsets: on the overlay the
    // target's centre is at 100 + 2 * 30 = 160 and 2 * -20 = -40, and its size is 200x80.
    engine::GameObject& panelObject = engine::GameObject::Create("Panel", &overlay->transform());
    auto& panel = panelObject.AddComponent<gui::RectTransform>();
    panel.sizeDelta = {300, 300};
    panel.anchoredPosition = {100, 0};
    panelObject.transform().SetLocalScale({2, 2, 1});
    engine::GameObject& targetObject = engine::GameObject::Create("Target", &panelObject.transform());
    auto& target = targetObject.AddComponent<gui::RectTransform>();
    target.sizeDelta = {100, 40};
    target.anchoredPosition = {30, -20};
    return target;
  }

  TutorialCanvasController* overlay = nullptr;
};

TEST(TutorialCanvasLocationTest, AHoleAtTheCornerLaysItsBlurPiecesOutToOnePastTheScreenEdges) {
  // With 10 of padding the hole runs from (40, 90) to (160, 170). The left piece is 40 + 1 wide,
  // the bottom one 90 + 1 high, the right one 720 - 160 + 1 = 561 wide and the top one 1280 - 170
  // + 1 = 1111 high.
  const TargetedBlurLayout layout = LayoutTargetedBlur({50, 100}, {100, 60}, {0, 0}, {0, 0}, {10, 10}, {720, 1280});
  ExpectNear(layout.holePosition, {40, 90}, "the pivot moves outward with the padding");
  ExpectNear(layout.holeSize, {120, 80}, "hole");
  ExpectNear(layout.topSize, {120, 1111}, "top piece");
  ExpectNear(layout.bottomSize, {120, 91}, "bottom piece");
  ExpectNear(layout.leftSize, {41, 1282}, "left piece");
  ExpectNear(layout.rightSize, {561, 1282}, "right piece");
  // The side pieces are as high as the screen plus one unit at each end, 1282, and are placed
  // relative to the hole: the screen's centre 640 less the hole's centre 130 is 510.
  ExpectNear(layout.sidePosition, {0, 510}, "side pieces");
  ExpectNear(layout.horizontalPaddingSize, {120, 10}, "top and bottom strips");
  ExpectNear(layout.verticalPaddingSize, {10, 80}, "left and right strips");
}

TEST(TutorialCanvasLocationTest, OneAxisStepPlacesFixedAndStretchedChildren) {
  struct Case {
    const char* name;
    float p, s, q, k, a0, a1, r, x, d, m;
    float point, size;
  };
  // In the second case the point is 100 + 2 * 30 = 160 and the size 2 * 100 = 200. In the
  // stretched case 10 and 20 are insets: the size is 720 - 30 = 690 and the middle shifts by (10 -
  // 20) / 2 = -5. In the last, anchors -1 and 2 count as 0 and 1, so the child is as wide as its
  // parent.
  const std::vector<Case> cases = {
      {"centred child, centred pivot", 0, 720, 0.5f, 1, 0.5f, 0.5f, 0.5f, 100, 300, 2, 100, 600},
      {"net scale multiplies offset and size", 100, 600, 0.5f, 2, 0.5f, 0.5f, 0.5f, 30, 100, 1, 160, 200},
      {"left-anchored child, point at its left edge", 0, 720, 0, 1, 0, 0, 0, 20, 50, 1, 20, 50},
      {"stretched child fills the parent less its insets", 0, 720, 0.5f, 1, 0, 1, 0.5f, 10, 20, 1, -5, 690},
      {"anchors beyond 0..1 are clamped", 0, 720, 0.5f, 1, -1, 2, 0.5f, 0, 0, 1, 0, 720},
  };
  for (const Case& c : cases) {
    const RectAxisLocation at = TransformToChildRectTransform1D(c.p, c.s, c.q, c.k, c.a0, c.a1, c.r, c.x, c.d, c.m);
    EXPECT_NEAR(at.point, c.point, 1e-3f) << c.name;
    EXPECT_NEAR(at.size, c.size, 1e-3f) << c.name;
  }
}

TEST_F(TutorialCanvasControllerTest, TheCoreHoleIsLaidOutOnTheCanvas) {
  // The same hole as in the plain-number test, so the rects must come out with the same sizes.
  overlay->ShowTargetedBlurOverlay(false, false, nullptr, {50, 100}, {100, 60}, {0, 0}, {0, 0}, {10, 10});
  ExpectNear(overlay->targetedBlurOverlay->anchoredPosition, {40, 90}, "hole");
  ExpectNear(overlay->targetedBlurOverlay->sizeDelta, {120, 80}, "hole size");
  EXPECT_FLOAT_EQ(overlay->targetedBlurOverlayTop->sizeDelta.y, 1111);
  EXPECT_FLOAT_EQ(overlay->targetedBlurOverlayBottom->sizeDelta.y, 91);
  EXPECT_FLOAT_EQ(overlay->targetedBlurOverlayLeft->sizeDelta.x, 41);
  EXPECT_FLOAT_EQ(overlay->targetedBlurOverlayRight->sizeDelta.x, 561);
  EXPECT_FLOAT_EQ(overlay->targetedBlurOverlayLeft->anchoredPosition.y, 510);
  EXPECT_FLOAT_EQ(overlay->targetedBlurOverlayRight->anchoredPosition.y, 510);
  EXPECT_FALSE(overlay->targetedBlurOverlayImage->raycastTarget) << "with no catcher presses pass to the target";
  EXPECT_EQ(overlay->targetedBlurOverlayImage->sprite, overlay->targetedBlurOverlayRectangleSprite);
}

TEST_F(TutorialCanvasControllerTest, TheHoleAndAnArrowFollowATargetInAScaledPanel) {
  gui::RectTransform& target = MakeTarget();
  // The panel's scale applies to the target only: 200x80, plus 10 and 5 unscaled on each side,
  // gives 230x110.
  overlay->ShowTargetedBlurOverlay(target, {10, 10}, {5, 5}, {0, 0}, false, true, nullptr);
  ExpectNear(overlay->targetedBlurOverlay->anchoredPosition, {160, -40}, "hole on the target");
  ExpectNear(overlay->targetedBlurOverlay->sizeDelta, {230, 110}, "target, clear area and frame");
  EXPECT_EQ(overlay->targetedBlurOverlayImage->sprite, overlay->targetedBlurOverlayCircleSprite);
  // (1, 0.5) is a point within the target's rect, the middle of its right edge: 160 + 200 / 2 =
  // 260 across, and -40 + 20 = -20 with the unscaled offset.
  overlay->ShowArrowOnTarget(target, {1, 0.5f}, {0, 20}, 90, 2);
  ExpectNear(overlay->GetArrow(2).anchoredPosition, {260, -20}, "arrow on the target's right edge");

  // Only the parent moves and the target's own anchoredPosition stays the same, so watching the
  // target's fields alone would miss it. The new centre is 0 + 60 and 50 - 40.
  target.transform().Parent()->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 50};
  harness.RunFrames(1);
  ExpectNear(overlay->targetedBlurOverlay->anchoredPosition, {60, 10}, "the hole followed the panel");
  ExpectNear(overlay->GetArrow(2).anchoredPosition, {160, 30}, "the arrow followed the panel");

  // Ends the following but leaves the hole on; a hole that still followed would drop to y = -40 in
  // the next frame.
  overlay->HideBlurOverlay();
  target.transform().Parent()->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 0};
  harness.RunFrames(1);
  ExpectNear(overlay->targetedBlurOverlay->anchoredPosition, {60, 10}, "hiding the blur froze the hole");
  EXPECT_TRUE(overlay->IsTargetedBlurOverlayOn());
}

TEST_F(TutorialCanvasControllerTest, FollowingADeepTargetWithFourArrowsAllocatesNothingOnceWarm) {
  engine::Transform* parent = &overlay->transform();
  gui::RectTransform* deepest = nullptr;
  for (int depth = 0; depth < 6; ++depth) {
    engine::GameObject& level = engine::GameObject::Create("Level", parent);
    deepest = &level.AddComponent<gui::RectTransform>();
    deepest->anchoredPosition = {10, -5};
    parent = &level.transform();
  }
  overlay->ShowTargetedBlurOverlay(*deepest, false, false, nullptr);
  for (int arrow = 1; arrow <= 4; ++arrow) overlay->ShowArrowOnTarget(*deepest, {0.5f, 1}, {0, 20}, 90, arrow);
  // One update runs before the count is taken, so whatever is allocated on first use is left out.
  overlay->Update();
  const std::size_t before = testing::AllocationCounter::Count();
  for (int frame = 0; frame < 10; ++frame) {
    deepest->anchoredPosition.x += 1;
    // Called directly, so the count covers the overlay's own work and not the rest of a harness
    // frame.
    overlay->Update();
  }
  EXPECT_EQ(testing::AllocationCounter::Count() - before, 0u);
  ExpectNear(overlay->targetedBlurOverlay->anchoredPosition, {70, -30}, "six offsets of (10, -5) and ten steps right");
}

TEST_F(TutorialCanvasControllerTest, ADestroyedTargetStopsTheFollowing) {
  gui::RectTransform& target = MakeTarget();
  overlay->ShowTargetedBlurOverlay(target, false, false, nullptr);
  overlay->ShowArrowOnTarget(target, {0.5f, 0.5f}, {0, 0}, 0, 1);
  const Vector2 arrowAt = overlay->GetArrow(1).anchoredPosition;
  harness.Engine().Destroy(target.gameObject());
  harness.RunFrames(2);
  EXPECT_FALSE(overlay->IsFollowingTarget());
  ExpectNear(overlay->GetArrow(1).anchoredPosition, arrowAt, "the arrow stays where it was");
}

TEST_F(TutorialCanvasControllerTest, TheTwoBlursShowByTheirFlags) {
  struct Step {
    const char* what;
    void (*act)(TutorialCanvasController&);
    bool plain, hole;
  };
  // The steps build on one another: the third finds the plain blur back only because the first
  // turned it on and the hole merely hid it.
  const std::vector<Step> steps = {
      {"blur on", [](TutorialCanvasController& o) { o.ShowBlurOverlay(); }, true, false},
      {"a hole hides the plain blur",
       [](TutorialCanvasController& o) { o.ShowTargetedBlurOverlay(Vector2{0, 0}, Vector2{50, 50}, false, false, nullptr); },
       false, true},
      {"hiding the hole brings the plain blur back", [](TutorialCanvasController& o) { o.HideTargetedBlurOverlay(); }, true,
       false},
      {"blur off", [](TutorialCanvasController& o) { o.HideBlurOverlay(); }, false, false},
  };
  for (const Step& step : steps) {
    step.act(*overlay);
    EXPECT_EQ(overlay->blurOverlay->ActiveSelf(), step.plain) << step.what;
    EXPECT_EQ(overlay->targetedBlurOverlay->gameObject().ActiveSelf(), step.hole) << step.what;
  }
}

TEST_F(TutorialCanvasControllerTest, ALiftedObjectGoesBackUnderItsParentAsFirstChildWhereItWas) {
  engine::GameObject& parent = engine::GameObject::Create("Row", &overlay->transform());
  parent.AddComponent<gui::RectTransform>();
  // Takes sibling index 0, so the lifted object starts at index 1; finding it at 0 later shows
  // that it returned as first child and not to its old place.
  engine::GameObject::Create("Before", &parent.transform()).AddComponent<gui::RectTransform>();
  engine::GameObject& lifted = engine::GameObject::Create("Lifted", &parent.transform());
  lifted.AddComponent<gui::RectTransform>();
  // Set in world space, so the later check shows that moving between parents did not shift the
  // object on screen.
  lifted.transform().SetPosition({300, 400, 0});
  overlay->HighlightObject(lifted.transform());
  EXPECT_EQ(lifted.transform().Parent(), &overlay->highlightContainer->transform());
  overlay->ResetObjectHighlight(lifted.transform(), true);
  EXPECT_EQ(lifted.transform().Parent(), &parent.transform());
  EXPECT_EQ(lifted.transform().GetSiblingIndex(), 0);
  EXPECT_NEAR(lifted.transform().Position().x, 300, 1e-3f);
  EXPECT_NEAR(lifted.transform().Position().y, 400, 1e-3f);

  overlay->ResetObjectHighlight(lifted.transform(), true);  // never lifted again: nothing happens
  EXPECT_EQ(lifted.transform().Parent(), &parent.transform());

  // A parent that goes while the object is lifted leaves the object where it is.
  overlay->MoveObjectToBlockOverlay(lifted.transform());
  harness.Engine().Destroy(parent);
  harness.RunFrames(1);
  // The remembered parent is gone by now, so there is nothing to return to and the object stays
  // under the block overlay.
  overlay->RemoveObjectFromBlockOverlay(lifted.transform());
  EXPECT_EQ(lifted.transform().Parent(), &overlay->blockOverlay->transform());
}

TEST_F(TutorialCanvasControllerTest, OneTapRunsEveryScreenActionSetBeforeItOnce) {
  int first = 0;
  int second = 0;
  overlay->SetOnScreenClickAction([&] { ++first; });
  overlay->SetOnScreenClickAction([&] { ++second; });
  EXPECT_TRUE(overlay->IsScreenTapArmed());
  overlay->screenButton->onClick.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(overlay->screenButton->gameObject().ActiveSelf());
  // The button's object is inactive by now, but its event can still be raised; a sum of 2 shows
  // that the actions were dropped and not just hidden.
  overlay->screenButton->onClick.Invoke();
  EXPECT_EQ(first + second, 2) << "the next tap runs none";
}

TEST_F(TutorialCanvasControllerTest, TheTextPanelShowsOnlyTheFigureOfItsSpeaker) {
  struct Case {
    app::CharacterType character;
    bool morvessa, zara;
  };
  // One overlay serves all three speakers in turn, so a case also checks that the figure shown
  // before it was put away. Arash shows neither figure.
  for (const Case c : {Case{app::CharacterType::Morvessa, true, false}, Case{app::CharacterType::Zara, false, true},
                       Case{app::CharacterType::Arash, false, false}}) {
    overlay->ShowTextPanel("Tap here", {0, 260}, c.character, "Tutorial_key");
    EXPECT_EQ(overlay->textPanelText->GetText(), "Tap here");
    ExpectNear(overlay->textPanelTransform->anchoredPosition, {0, 260}, "panel");
    EXPECT_EQ(overlay->morvessaCharacter->ActiveSelf(), c.morvessa);
    EXPECT_EQ(overlay->zaraCharacter->ActiveSelf(), c.zara);
  }
  EXPECT_EQ(overlay->TextKey(), "Tutorial_key");
}

TEST_F(TutorialCanvasControllerTest, ArrowsPickTheirSlotAndAScaleOfMinusOneResetsIt) {
  EXPECT_EQ(&overlay->GetArrow(7), overlay->arrow1) << "an unknown index is arrow 1";
  gui::RectTransform& target = MakeTarget();
  // Unlike ShowArrowOnTarget, this takes the target's own anchored position, (30, -20) + (0, 10) =
  // (30, -10), and leaves out the panel's place and scale.
  overlay->ShowArrow(target, 45, {0, 10}, 3, 2.5f);
  EXPECT_FLOAT_EQ(overlay->arrow3->transform().LocalScale().x, 2.5f);
  ExpectNear(overlay->arrow3->anchoredPosition, {30, -10}, "the target's place plus the offset");
  // -1 is a marker and not a factor. The arrow still has scale 2.5 from the call before, so merely
  // leaving the scale alone would fail the check.
  overlay->ShowArrow(target, 45, {0, 10}, 3, -1);
  EXPECT_FLOAT_EQ(overlay->arrow3->transform().LocalScale().x, 1);
  // This form takes a place and no target; with the anchors in the corner, (5, 6) counts from the
  // bottom left.
  overlay->ShowArrow({5, 6}, 30, 4);
  ExpectNear(overlay->arrow4->anchorMin, {0, 0}, "bottom left");
  EXPECT_FLOAT_EQ(overlay->arrow4->transform().LocalRotation(), 30);
  overlay->HideArrow(4);
  EXPECT_FALSE(overlay->arrow4->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tilvane::meta::flow::tutorials
