/*
 * Checks a paged panel that is moved by dragging, by its dots and by pages going off. The fixture
 * builds the panel with four pages, the last one switched off, and a single template dot from
 * which the panel makes the others. Drags are fed straight into the pointer handlers with a frame
 * between two moves, so that distance and speed can be chosen apart. After a release the tests
 * wait for the animation to end before they read the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"
#include "ui/kit/HorizontalSlidePanelController.h"
#include "ui/kit/IndicatorController.h"

namespace tilvane::ui {
namespace {

using engine::GameObject;

// Three pages of width 100 with one template dot.
class HorizontalSlidePanelTest : public tilvane::testing::HarnessTest {
 protected:
  HorizontalSlidePanelTest() {
    // The panel is added before its pages and its dot exist; the batch stays open until they are
    // made and assigned.
    engine::Engine::ActivationBatch batch(engine::Engine::Current());
    GameObject& root = GameObject::Create("Panel");
    root.AddComponent<gui::RectTransform>();
    panel = &root.AddComponent<HorizontalSlidePanelController>();
    for (int i = 0; i < 4; ++i) {
      GameObject& page = GameObject::Create("Page", &root.transform());
      page.AddComponent<gui::RectTransform>();
      pages.push_back(&page.AddComponent<gui::CanvasGroup>());
    }
    pages.back()->gameObject().SetActive(false);  // a fourth page, off in the scene
    GameObject& dots = GameObject::Create("Dots", &root.transform());
    GameObject& dot = GameObject::Create("Dot", &dots.transform());
    dot.AddComponent<gui::RectTransform>();
    auto& indicator = dot.AddComponent<IndicatorController>();
    indicator.image = &dot.AddComponent<gui::Image>();
    indicator.scaledObject = &dot.transform();
    dot.AddComponent<gui::Button>();
    panel->firstIndicator = &indicator;
    panel->slides = pages;
  }

  // Drags the current page to `fraction` of a width toward the left, then moves it `flick` widths per
  // second in the next frame (negative: leftward), and lets go.
  void Release(float fraction, float flick) {
    const float dt = harness.kFrame;
    engine::PointerEventData data;
    panel->OnBeginDrag(data);
    // The flick is taken off in advance, so the two moves together always come to the wanted
    // distance. For 0.7 and 0.3 the first is -70 less one frame at 30 units per second, the second
    // gives that frame back, and the panel ends at -70.
    data.delta = {-fraction * 100.0f - flick * 100.0f * dt, 0};
    panel->OnDrag(data);
    // The frame gives the second move a time of its own, from which a speed can be told.
    harness.Frame();
    data.delta = {flick * 100.0f * dt, 0};
    panel->OnDrag(data);
    panel->OnEndDrag(data);
  }
  // The limit of 600 keeps a panel that never comes to rest from hanging the test.
  void Settle() { harness.RunUntil([&] { return !panel->IsAnimating(); }, 600); }

  HorizontalSlidePanelController* panel = nullptr;
  std::vector<gui::CanvasGroup*> pages;
};

// Without a flick 0.6 goes on to the next page and 0.4 springs back. A flick of 0.3 widths per
// second overrules the distance either way: leftward it finishes from 0.4, rightward it returns
// from 0.7. One of 0.1 is too slow to finish from 0.3.
TEST_F(HorizontalSlidePanelTest, AReleaseFinishesOrSpringsBackByDistanceAndFlick) {
  const struct {
    const char* name;
    float fraction, flick;
    int page;  // where the panel comes to rest
  } cases[] = {
      {"70 %, no flick", 0.7f, 0.0f, 1},
      {"70 %, flicked right", 0.7f, 0.3f, 0},
      {"30 %, flicked left slowly", 0.3f, -0.1f, 0},
      {"40 %, no flick", 0.4f, 0.0f, 0},
      {"60 %, no flick", 0.6f, 0.0f, 1},
      {"40 %, flicked left fast", 0.4f, -0.3f, 1},
  };
  harness.Frame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the slides again brings the panel back to page 0, so a case does not start where the
    // last one stopped.
    panel->SetSlides(pages);
    ASSERT_EQ(panel->CurrentSlideIndex(), 0);
    Release(c.fraction, c.flick);
    EXPECT_NEAR(panel->Position(), -c.fraction * 100.0f, 1e-3f);
    Settle();
    EXPECT_EQ(panel->CurrentSlideIndex(), c.page);
    EXPECT_FLOAT_EQ(panel->Position(), 0.0f);
    EXPECT_FLOAT_EQ(pages[c.page]->alpha, 1.0f);
  }
}

TEST_F(HorizontalSlidePanelTest, DotsFollowTheDragAndInactivePagesAreSkipped) {
  harness.Frame();
  engine::PointerEventData data;
  panel->OnBeginDrag(data);
  // A quarter of the width of 100 is shared out between neighbours: 0.75 stays with page 0 and
  // 0.25 goes to page 1, for the dots as for the opacity.
  data.delta = {-25, 0};
  panel->OnDrag(data);
  // At least three, not exactly three: the list may also hold dots that are switched off.
  ASSERT_GE(panel->Indicators().size(), 3u) << "one dot per active page";
  EXPECT_FLOAT_EQ(panel->Indicators()[0]->Activation(), 0.75f);
  EXPECT_FLOAT_EQ(panel->Indicators()[1]->Activation(), 0.25f);
  EXPECT_FLOAT_EQ(panel->Indicators()[2]->Activation(), 0.0f);
  EXPECT_FLOAT_EQ(pages[0]->alpha, 0.75f);
  EXPECT_FLOAT_EQ(pages[1]->alpha, 0.25f);
  EXPECT_FALSE(pages[1]->blocksRaycasts) << "a page a quarter shown takes no input";
  panel->OnEndDrag(data);
  Settle();

  pages[1]->gameObject().SetActive(false);
  // Indices count all pages, inactive ones too. With 1 and 3 off, the step from 0 lands on 2 in
  // both directions.
  EXPECT_EQ(panel->GetNextSlideIndex(0, true), 2);
  EXPECT_EQ(panel->GetNextSlideIndex(2, true), 0) << "past the last active page the first comes again";
  EXPECT_EQ(panel->GetNextSlideIndex(0, false), 2);
  harness.Frame();
  EXPECT_FALSE(panel->Indicators()[2]->gameObject().ActiveSelf()) << "two active pages, two dots";
}

TEST_F(HorizontalSlidePanelTest, ADotAnimatesThroughThePagesBetweenAndTheCurrentPageGoingOffMovesOn) {
  pages[3]->gameObject().SetActive(true);  // four pages: page 3 is as far one way as the other
  harness.Frame();
  ASSERT_GE(panel->Indicators().size(), 4u);
  // Page 2 is two steps away either way round, and the test expects the way forward, through page
  // 1.
  panel->Indicators()[2]->OnClick();
  ASSERT_TRUE(panel->IsAnimating());
  std::vector<int> passed;
  harness.RunUntil([&] {
    // The current index is sampled while the panel moves, and only its changes are kept, so a jump
    // straight to the target would leave out 1.
    if (passed.empty() || passed.back() != panel->CurrentSlideIndex()) passed.push_back(panel->CurrentSlideIndex());
    return !panel->IsAnimating();
  }, 600);
  EXPECT_EQ(panel->CurrentSlideIndex(), 2);
  EXPECT_EQ(passed.front(), 0);
  EXPECT_NE(std::find(passed.begin(), passed.end(), 1), passed.end()) << "through page 2 on the way";

  // Page 3 goes off as well, so the search onward from page 2 has to wrap round to page 0.
  pages[3]->gameObject().SetActive(false);
  pages[2]->gameObject().SetActive(false);
  harness.Frame();
  EXPECT_EQ(panel->CurrentSlideIndex(), 0) << "the next active page, round the end";
  EXPECT_FALSE(panel->GoToSlideIndex(2)) << "an inactive page";
  EXPECT_FALSE(panel->GoToSlideIndex(0)) << "the current page";
}

}  // namespace
}  // namespace tilvane::ui
