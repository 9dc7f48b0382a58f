// A canvas is laid out again only when something its layout reads has changed, and then it ends where laying
// it out every frame would: each change below is followed by a check that a forced pass moves nothing.
#include <functional>
#include <vector>

#include "GuiFixture.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"

namespace tilvane::gui {
namespace {

using engine::Rect;
using engine::Vector2;

class LayoutChangeTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    scaler = &canvas->gameObject().AddComponent<CanvasScaler>();
    // A column of rows, each a label sized to its text beside an icon, inside a scrolled view.
    RectTransform& view = MakeRect("View", Root(), {0, 100}, {600, 500});
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &MakeRect("Content", view.transform(), {}, {600, 0});
    content->pivot = {0.5f, 1};
    column = &content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    column->childControlWidth = true;
    content->gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;  // no spring moving the content for frames
    for (int i = 0; i < 6; ++i) {
      RectTransform& row = MakeRect("Row" + std::to_string(i), content->transform(), {}, {0, 120});
      rows.push_back(&row);
      auto& line = row.gameObject().AddComponent<HorizontalLayoutGroup>();
      line.spacing = 10;
      line.childAlignment = TextAnchor::MiddleLeft;
      MakeRect("Icon", row.transform(), {}, {80, 80}).gameObject().AddComponent<Image>();
      RectTransform& labelRect = MakeRect("Label", row.transform(), {}, {10, 10});
      Text& label = labelRect.gameObject().AddComponent<Text>();
      label.SetText("Row " + std::to_string(i));
      labelRect.gameObject().AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
      labels.push_back(&label);
    }
    badge = &MakeButton("Badge", Root(), {300, -700}, {120, 60}).rectTransform();
    harness.RunFrames(3);
  }

  // Every rectangle under the canvas, in screen pixels.
  std::vector<Rect> Rects() const {
    std::vector<Rect> out;
    for (RectTransform* rt : canvas->gameObject().GetComponentsInChildren<RectTransform>()) out.push_back(rt->GetScreenRect());
    return out;
  }
  static bool Same(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width || a[i].height != b[i].height) return false;
    return true;
  }

  CanvasScaler* scaler = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  VerticalLayoutGroup* column = nullptr;
  std::vector<RectTransform*> rows;
  std::vector<Text*> labels;
  RectTransform* badge = nullptr;
};

TEST_F(LayoutChangeTest, ACanvasLeftAloneIsNotLaidOutAgain) {
  const std::uint64_t passes = canvas->LayoutPasses();
  const std::vector<Rect> before = Rects();
  for (int frame = 0; frame < 5; ++frame) {
    // The same values written again, as a widget following something on the board does every frame.
    badge->anchoredPosition = Vector2{300, -700};
    labels[2]->fontSize = labels[2]->fontSize;
    harness.RunFrames(1);
    Canvas::ForceUpdateCanvases();
  }
  EXPECT_EQ(canvas->LayoutPasses(), passes);
  EXPECT_TRUE(Same(Rects(), before));
}

TEST_F(LayoutChangeTest, EachChangeToWhatTheLayoutReadsLaysTheCanvasOutToWhereAFullPassPutsIt) {
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"a rectangle is moved", [&] { badge->anchoredPosition = {250, -650}; }},
      {"a rectangle is resized inside a group", [&] { rows[1]->sizeDelta.y = 200; }},
      {"a Transform is scaled", [&] { rows[2]->transform().SetLocalScale({1.5f, 1.5f, 1}); }},
      {"a Transform is moved directly", [&] { badge->transform().SetLocalPosition(badge->transform().LocalPosition() + engine::Vector3{5, 7, 0}); }},
      {"a Transform is turned", [&] { badge->transform().SetLocalRotation(30.0f); }},
      {"a label's text changes", [&] { labels[0]->SetText("A much longer first row"); }},
      {"a label's size changes", [&] { labels[3]->fontSize = 40; }},
      {"a row is hidden", [&] { rows[4]->gameObject().SetActive(false); }},
      {"it is shown again", [&] { rows[4]->gameObject().SetActive(true); }},
      {"rows are reordered", [&] { rows[5]->transform().SetAsFirstSibling(); }},
      {"a row moves to the canvas", [&] { rows[0]->transform().SetParent(&Root(), false); }},
      {"a row is added", [&] { MakeRect("New", content->transform(), {}, {0, 90}); }},
      {"a row is destroyed", [&] { engine::Destroy(rows[3]->gameObject()); }},
      {"a row leaves the layout", [&] { rows[2]->gameObject().AddComponent<LayoutElement>().ignoreLayout = true; }},
      {"that element is disabled", [&] { rows[2]->gameObject().GetComponent<LayoutElement>()->SetEnabled(false); }},
      {"the group's spacing changes", [&] { column->spacing = 20; }},
      {"the group's padding changes", [&] { column->padding.top = 30; }},
      {"a fitter changes its mode", [&] { labels[1]->gameObject().GetComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::MinSize; }},
      {"the view scrolls", [&] { scroll->SetVerticalNormalizedPosition(0.3f); }},
      {"the screen changes size", [&] { engine::Screen::SetSize(900, 1800); }},
      {"the scaler matches the height", [&] { scaler->matchWidthOrHeight = 1.0f; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    std::vector<Rect> before = Rects();
    const std::uint64_t passes = canvas->LayoutPasses();
    step.change();
    harness.RunFrames(1);
    EXPECT_GT(canvas->LayoutPasses(), passes) << "laid out in the frame of the change";
    EXPECT_FALSE(Same(Rects(), before));
    // A fitted label inside a group takes a second pass to settle, as it did when every frame laid it out.
    harness.RunFrames(3);
    const std::uint64_t settled = canvas->LayoutPasses();
    harness.RunFrames(2);
    EXPECT_EQ(canvas->LayoutPasses(), settled) << "a settled canvas costs no pass";
    const std::vector<Rect> checked = Rects();
    LayoutRebuilder::Rebuild(*canvas);
    EXPECT_TRUE(Same(Rects(), checked)) << "a full pass moved something the check left";
  }
}

// A layout component of a class the check cannot describe: its canvas is laid out every time, as before.
class Stretchy final : public engine::Component, public ILayoutElement {
 public:
  float PreferredWidth() const override { return width; }
  float width = 100.0f;
};

TEST_F(LayoutChangeTest, ALayoutComponentOfAnUnknownClassLaysItsCanvasOutEveryTime) {
  rows[0]->gameObject().AddComponent<Stretchy>();
  harness.RunFrames(2);
  const std::uint64_t passes = canvas->LayoutPasses();
  harness.RunFrames(3);
  EXPECT_EQ(canvas->LayoutPasses(), passes + 3);
}

}  // namespace
}  // namespace tilvane::gui
