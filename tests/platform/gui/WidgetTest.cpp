/*
 * Drives toggles, a slider and a scroll view with simulated presses and drags, and checks how rich
 * text is split into runs. Input goes through the Click and Drag helpers or straight to the event
 * system's HandlePointer, and the results are read from the widget's state, its rectangles and a
 * log its callbacks fill. The pressed widgets carry an Image for the hit test to find. Where a
 * test reads a rectangle or a position that layout decides, it forces a pass or runs frames first.
 * The order of notifications is part of what is checked.
 */
#include "GuiFixture.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RichText.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/ToggleGroup.h"
#include "platform/gui/VerticalLayoutGroup.h"

namespace tilvane::gui {
namespace {

using engine::Vector2;

TEST_F(GuiTest, ATabGroupKeepsExactlyOneToggleOn) {
  RectTransform& bar = MakeRect("Tabs", Root(), {}, {900, 100});
  auto& group = bar.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    // The tabs are centred at -300, 0 and 300 and are 280 wide, which leaves gaps of 20, so a
    // click on one cannot land on its neighbour.
    RectTransform& rt = MakeRect("Tab" + std::to_string(i), bar.transform(), {-300.0f + 300.0f * i, 0}, {280, 100});
    rt.gameObject().AddComponent<Image>();
    auto& check = MakeRect("Check", rt.transform(), {}, {40, 40}).gameObject().AddComponent<Image>();
    auto& toggle = rt.gameObject().AddComponent<Toggle>();
    toggle.graphic = &check;
    toggle.SetGroup(&group);
    // The index is captured by value because each callback outlives its turn of the loop. A log
    // entry such as "2+" means that tab 2 went on.
    toggle.onValueChanged.Add([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    tabs.push_back(&toggle);
  }
  harness.RunFrames(1);  // the group turns its first toggle on when it starts
  EXPECT_TRUE(tabs[0]->IsOn());
  EXPECT_TRUE(tabs[0]->graphic->Enabled());
  EXPECT_FALSE(tabs[1]->graphic->Enabled());

  // Drops whatever the group's start reported, so that the log holds only what the click causes.
  events.clear();
  EXPECT_EQ(Click(tabs[2]->gameObject()), ClickResult::Clicked);
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{tabs[2]}));
  // The old tab reports off before the new one reports on, so a listener that reacts to both ends
  // with the new tab's state.
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));

  // The last toggle on cannot be switched off unless the group allows it.
  Click(tabs[2]->gameObject());
  EXPECT_TRUE(tabs[2]->IsOn());
  group.allowSwitchOff = true;
  Click(tabs[2]->gameObject());
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(GuiTest, ASliderTakesItsValueFromWhereItIsPressed) {
  RectTransform& rt = MakeRect("Volume", Root(), {}, {800, 60});
  rt.gameObject().AddComponent<Image>();
  RectTransform& fillArea = MakeRect("Fill Area", rt.transform(), {}, {});
  fillArea.StretchToParent();
  RectTransform& fill = MakeRect("Fill", fillArea.transform(), {}, {});
  // The fill has no size of its own, so its width is just the share of the fill area the slider
  // gives it: 0.8 of 800 is 640 for the value 8.
  fill.sizeDelta = {};
  auto& slider = rt.gameObject().AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> values;
  slider.onValueChanged.Add([&](float v) { values.push_back(v); });

  // Pressing at three quarters of the track: 7.5 rounds to 8, and the fill covers that share.
  const Vector2 centre = *ScreenCenterOf(rt.gameObject());
  engine::PointerEventData data;
  // The track begins 400 left of the centre, so this point is 600 along its 800, which is where
  // the three quarters come from.
  data.position = data.pressPosition = centre + Vector2{200, 0};
  auto& es = *EventSystem::Current();
  es.HandlePointer(engine::PointerPhase::Down, data);
  es.HandlePointer(engine::PointerPhase::Up, data);
  EXPECT_FLOAT_EQ(slider.Value(), 8);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(fill.GetScreenRect().width, 800 * 0.8f, 0.01f);

  // Dragging past the end stops at the maximum.
  EXPECT_EQ(Drag(rt.gameObject(), {900, 0}), ClickResult::Clicked);
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  // The value is held to the range, so -4 becomes 0. The list checked below has no 0 in it, which
  // shows that this call notified nobody.
  slider.SetValueWithoutNotify(-4);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
  // The drag of 900 moves 180 at a time. The press at the centre gives 5, the first move 580 / 800
  // * 10 = 7.25 and so 7, the second 9.5 and so 10. The remaining moves are past the end and stay
  // at 10, and a value that does not change is not reported again.
  EXPECT_EQ(values, (std::vector<float>{8, 5, 7, 10}));  // the drag starts at the centre, in five moves
}

// Sets up a 600 by 400 view over ten rows of 100, which leaves 600 to scroll, and records the
// index of each row whose click fires.
class ScrollRectTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    RectTransform& rt = MakeRect("Scroll View", Root(), {}, {600, 400});
    rt.gameObject().AddComponent<Image>();
    rt.gameObject().AddComponent<RectMask2D>();
    scroll = &rt.gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stays where a drag leaves it, so the tests can compare exact
    // positions; the coasting test turns it on again.
    scroll->inertia = false;
    content = &MakeRect("Content", rt.transform(), {}, {600, 0});
    // The content is anchored to the view's top edge and pivots at its own top, so an anchored y
    // of 0 shows the first row and a positive y scrolls further down the list. The fitter supplies
    // the height.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto& list = content->gameObject().AddComponent<VerticalLayoutGroup>();
    list.childControlWidth = list.childForceExpandWidth = true;
    content->gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
      Button& row = MakeButton("Row" + std::to_string(i), content->transform(), {}, {0, 100});
      row.onClick.Add([this, i] { clicked.push_back(i); });
      rows.push_back(&row);
    }
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Button*> rows;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromTheBottomToTheTop) {
  // 1000 of content in a 400 view; pinned to the top it shows the first rows.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  // Row 0 fills the top 100 of the view, while row 9 lies 900 to 1000 below the top, well past the
  // 400 that show.
  EXPECT_EQ(Click(rows[0]->gameObject()), ClickResult::Clicked);
  // Rows below the view are clipped away: they cannot be pressed through the mask.
  EXPECT_EQ(Click(rows[9]->gameObject()), ClickResult::Missed);

  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);
  EXPECT_EQ(Click(rows[9]->gameObject()), ClickResult::Clicked);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // The offset is (1 - position) times the 600 of hidden content, so 0.5 gives 300 and 0 gives
  // 600.
  EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 1e-3f);
  // The missed press on row 9 left no entry; its single 9 comes from the click after scrolling.
  EXPECT_EQ(clicked, (std::vector<int>{0, 9}));

  // Clamped content never leaves the view, whatever code asks.
  scroll->SetVerticalNormalizedPosition(2.0f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, DraggingScrollsAndDoesNotClickTheRowUnderTheFinger) {
  std::vector<Vector2> reported;
  scroll->onValueChanged.Add([&](Vector2 v) { reported.push_back(v); });
  Canvas::ForceUpdateCanvases();
  // Swipe up by 250 pixels over the second row: the content follows the finger.
  EXPECT_EQ(Drag(rows[1]->gameObject(), {0, 250}), ClickResult::Clicked);
  // The drag returns Clicked even though no row was clicked, so this empty list is what proves
  // that the scroll took the press over.
  EXPECT_TRUE(clicked.empty());
  EXPECT_NEAR(content->anchoredPosition.y, 250.0f, 1e-3f);
  Canvas::ForceUpdateCanvases();
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, 1.0f - 250.0f / 600.0f, 1e-4f);

  // Content shorter than the view stays put.
  for (int i = 3; i < 10; ++i) rows[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
  // Three rows make 300 in a 400 view, so nothing is left to scroll and the 250 from the first
  // drag has to go back to 0. The pass shrinks the content before the next drag begins.
  Canvas::ForceUpdateCanvases();
  Drag(rows[0]->gameObject(), {0, 200});
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndInertiaCoasts) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  Canvas::ForceUpdateCanvases();
  Drag(rows[0]->gameObject(), {0, -200});  // pulled down past the top
  EXPECT_LT(content->anchoredPosition.y, 0.0f);
  EXPECT_GT(content->anchoredPosition.y, -200.0f);  // pulling past the edge gives less than the finger moved
  harness.RunFor(1.0);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);

  scroll->inertia = true;
  engine::PointerEventData data;
  auto& es = *EventSystem::Current();
  data.position = data.pressPosition = *ScreenCenterOf(rows[1]->gameObject());
  es.HandlePointer(engine::PointerPhase::Down, data);
  // Each move is followed by a frame so that the content has a speed over time when it is let go.
  // Five moves of 30 travel 150, far from the end at 600, so the edge spring plays no part in the
  // drag.
  for (int i = 0; i < 5; ++i) {
    data.position.y += 30;
    es.HandlePointer(engine::PointerPhase::Move, data);
    harness.RunFrames(1);
  }
  es.HandlePointer(engine::PointerPhase::Up, data);
  const float released = content->anchoredPosition.y;
  harness.RunFor(0.5);
  EXPECT_GT(content->anchoredPosition.y, released + 10.0f);
  harness.RunFor(5.0);
  // The speed is compared with exactly 0: coasting has to stop, not fade to ever smaller values.
  EXPECT_EQ(scroll->velocity.y, 0.0f);
}

TEST(RichTextTest, MarkupBecomesStyledRunsAndUnknownTagsStayAsWritten) {
  struct Case {
    const char* markup;
    const char* shown;
    std::size_t runs;
  };
  // A run ends where the style changes: the second case has bold "Win", a plain space and a red
  // "5". Nested tags around the same text make one run. A tag that is not understood, such as a
  // colour with a bad value, stays as text together with its closing tag and splits nothing.
  const Case cases[] = {
      {"plain", "plain", 1},
      {"<b>Win</b> <color=#FF0000>5</color>", "Win 5", 3},
      {"<size=40><i>big</i></size>", "big", 1},
      {"</b>stray close", "</b>stray close", 1},
      {"<blink>x</blink>", "<blink>x</blink>", 1},
      {"<color=nope>x</color>", "<color=nope>x</color>", 1},
      {"<b>unclosed", "unclosed", 1},
      {"<noparse><b></noparse>", "<b>", 1},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(RichText::Strip(c.markup), c.shown);
    EXPECT_EQ(RichText::Parse(c.markup).size(), c.runs);
  }
  const auto runs = RichText::Parse("<b>Win</b> <color=#FF0000>5</color>");
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FALSE(runs[1].bold);
  // Stops the test here if the colour is absent, since the next line reads it.
  ASSERT_TRUE(runs[2].color.has_value());
  EXPECT_EQ(*runs[2].color, (engine::Color{1, 0, 0, 1}));
}

TEST(RichTextTest, EscapedPlayerTextShowsExactlyAsTyped) {
  // The names cover complete tags, a closing noparse that must not end the escaping early, loose
  // brackets, and non-Latin text with a single bracket.
  const char* names[] = {"<b>Boss</b>", "a</noparse><color=red>x", "<<>>", "ساره <3"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Only the name is escaped, so the bold tags around the prefix must still be read as markup
    // and vanish from the stripped text.
    const std::string label = "<b>Team:</b> " + RichText::Escape(name);
    EXPECT_EQ(RichText::Strip(label), std::string("Team: ") + name);
  }
}

TEST_F(GuiTest, PlainTextIsNeverReadAsMarkup) {
  auto& label = MakeRect("Name", Root(), {}, {300, 50}).gameObject().AddComponent<Text>();
  label.SetText("<b>Bold</b>");
  EXPECT_EQ(label.GetParsedText(), "Bold");
  // The same string goes in through both setters, and the latest one decides whether it is parsed.
  // As plain text it is one run, tags included, without their style.
  label.SetPlainText("<b>Bold</b>");
  EXPECT_EQ(label.GetParsedText(), "<b>Bold</b>");
  ASSERT_EQ(label.Runs().size(), 1u);
  EXPECT_FALSE(label.Runs()[0].bold);
}

}  // namespace
}  // namespace tilvane::gui
