/*
 * Checks the rectangles that anchors, the canvas scaler, the layout groups and the size fitter
 * produce, and how hit tests follow them. Each test builds widgets under the fixture's root,
 * writes their public fields, calls Canvas::ForceUpdateCanvases and only then reads screen
 * rectangles, because the fields alone do not move anything the checks look at. Screen rectangles
 * are in pixels with y growing upwards from the bottom left of a 1080 by 1920 screen, unless a
 * test sets another size. The group tests convert them to offsets from the panel's top left
 * corner, so their expected numbers read in the order the children stack.
 */
#include "GuiFixture.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"

namespace tilvane::gui {
namespace {

using engine::Rect;
using engine::Vector2;

// Compares the four numbers one by one, so a failure says which side is off. A hundredth of a
// pixel is allowed because scales and shares such as 2/3 have no exact float value.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(GuiTest, AnchorsPivotAndSizePlaceARectangleOnTheScreen) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen;
  };
  // When the anchors coincide, sizeDelta is the size itself; when they are apart, it is added to
  // the span between them. The stretched case spans 1080 by 1920, so -40 gives 1040 by 1880, and
  // the centred pivot leaves 20 on each side. In the top left case the pivot lies at y 1920 - 10 =
  // 1910 and the 50 of height hangs below it, so the rectangle's y, its bottom edge, is 1860.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {10, 1860, 100, 50}},
      {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-5, 5}, {1025, 5, 50, 50}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {0, 1800, 1080, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = MakeRect(c.name, Root(), {}, {});
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.sizeDelta = c.sizeDelta;
    rt.anchoredPosition = c.anchoredPosition;
    Canvas::ForceUpdateCanvases();
    ExpectRect(rt.GetScreenRect(), c.screen);
  }
}

TEST_F(GuiTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
  auto& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  struct Case {
    int width, height;
    float match, scale;
  };
  // Match 0 divides the screen width by 1080, so 540 gives 0.5. Match 1 divides the height by
  // 1920, so 1080 gives 0.5625. The last case is the square root of 1 * 0.5625, which is 0.75; a
  // plain average would give about 0.78 and fail.
  const Case cases[] = {
      {540, 960, 0.0f, 0.5f},
      {720, 1280, 0.0f, 2.0f / 3.0f},
      {1080, 1080, 1.0f, 0.5625f},
      {1080, 1080, 0.5f, 0.75f},  // the geometric mean of matching width (1) and height (0.5625)
  };
  // The two rectangles react differently to the scale. The stretched one must cover the whole
  // screen at every scale, while the fixed one keeps 100 canvas units and so takes 50 pixels at
  // scale 0.5.
  RectTransform& full = MakeRect("Full", Root(), {}, {});
  full.StretchToParent();
  RectTransform& box = MakeRect("Box", Root(), {}, {100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
    engine::Screen::SetSize(c.width, c.height);
    scaler.matchWidthOrHeight = c.match;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->EffectiveScaleFactor(), c.scale, 1e-4f);
    ExpectRect(full.GetScreenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    EXPECT_NEAR(box.GetScreenRect().width, 100 * c.scale, 1e-3f);
  }
}

TEST_F(GuiTest, HitTestsFollowRotationScaleAndDirectTransformMoves) {
  Button& button = MakeButton("Bar", Root(), {}, {400, 100});
  button.transform().SetLocalRotation(90.0f);  // now tall and narrow
  Canvas::ForceUpdateCanvases();
  // The bar is 400 by 100, so once turned it reaches 200 above its centre and only 50 to the side.
  // The point 150 above is inside only if the rotation counts, and the point 150 to the right
  // would be inside only if it did not.
  const Vector2 centre = *ScreenCenterOf(button.gameObject());
  auto& es = *EventSystem::Current();
  EXPECT_EQ(es.Raycast(centre + Vector2{0, 150}).graphic, button.gameObject().GetComponent<Image>());
  EXPECT_EQ(es.Raycast(centre + Vector2{150, 0}).graphic, nullptr);

  button.transform().SetLocalRotation(0.0f);
  button.transform().SetLocalScale({2, 2, 1});
  Canvas::ForceUpdateCanvases();
  // The Transform's scale is part of the screen rectangle: 400 * 2 is 800, although sizeDelta is
  // unchanged.
  EXPECT_NEAR(button.rectTransform().GetScreenRect().width, 800.0f, 0.01f);

  // Moving the Transform moves the anchored position with it (a tween on the local position).
  RectTransform& rt = button.rectTransform();
  rt.anchoredPosition = {10, 20};
  Canvas::ForceUpdateCanvases();
  // The layout pass just before this line matters: the Transform has to stand at the new anchored
  // position before it is shifted. The shift of (30, -5) then turns (10, 20) into (40, 15).
  button.transform().SetLocalPosition(button.transform().LocalPosition() + engine::Vector3{30, -5, 0});
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(rt.anchoredPosition.x, 40.0f, 1e-4f);
  EXPECT_NEAR(rt.anchoredPosition.y, 15.0f, 1e-4f);
  // World positions of widgets are screen pixels.
  EXPECT_NEAR(button.transform().Position().x, 540.0f + 40.0f, 1e-3f);
}

// Gives the group tests a centred panel, children of a given size and a way to read a child's
// place as seen from the panel's top left corner.
class LayoutGroupTest : public GuiTest {
 protected:
  RectTransform& Panel(Vector2 size) { return MakeRect("Panel", Root(), {}, size); }
  RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size) {
    return MakeRect(name, parent.transform(), {}, size);
  }
  // The child's rectangle relative to the panel's top left corner, y growing downwards.
  static Rect FromTopLeft(const RectTransform& panel, const RectTransform& child) {
    // A rectangle's y is its bottom edge, so the tops are compared as y + height and subtracted
    // from the panel's. A 600 high panel centred on the screen has its top at 1260; a child with
    // its bottom at 1130 and a height of 100 has its top at 1230, which gives 30.
    const Rect p = panel.GetScreenRect(), c = child.GetScreenRect();
    return {c.x - p.x, (p.y + p.height) - (c.y + c.height), c.width, c.height};
  }
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksChildrenWithPaddingAndSpacing) {
  RectTransform& panel = Panel({500, 600});
  auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the checks below find 10 at the left, 30 at the top,
  // 470 of the 500 width left inside, and 40 below the stack.
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  RectTransform& a = Child(panel, "A", {100, 100});
  RectTransform& b = Child(panel, "B", {200, 50});
  // The ignored and the hidden child sit between B and C on purpose of the check: neither may take
  // room or add a spacing. C therefore starts at 30 + 100 + 5 + 50 + 5 = 190, straight after B.
  RectTransform& skipped = Child(panel, "Skipped", {80, 80});
  skipped.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  RectTransform& hidden = Child(panel, "Hidden", {80, 80});
  hidden.gameObject().SetActive(false);
  RectTransform& c = Child(panel, "C", {150, 70});
  Canvas::ForceUpdateCanvases();
  ExpectRect(FromTopLeft(panel, a), {10, 30, 100, 100});
  ExpectRect(FromTopLeft(panel, b), {10, 135, 200, 50});
  ExpectRect(FromTopLeft(panel, c), {10, 190, 150, 70});

  // Controlling and expanding the width makes every child as wide as the inside of the panel; aligning to
  // the lower right moves the whole stack down.
  group.childControlWidth = true;
  group.childForceExpandWidth = true;
  group.childAlignment = TextAnchor::LowerRight;
  Canvas::ForceUpdateCanvases();
  // The heights are not controlled, so the children keep 100, 50 and 70, and with two spacings the
  // stack is 230 high. Aligned to the bottom padding it starts at 600 - 40 - 230 = 330, and C
  // starts 160 further down, at 490.
  const float stack = 100 + 5 + 50 + 5 + 70;
  const float top = 600 - 40 - stack;
  ExpectRect(FromTopLeft(panel, a), {10, top, 470, 100});
  ExpectRect(FromTopLeft(panel, c), {10, top + 160, 470, 70});
}

TEST_F(LayoutGroupTest, AHorizontalGroupSharesFreeSpaceByFlexibleSize) {
  RectTransform& panel = Panel({1000, 100});
  auto& group = panel.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The children are created with no size, so what they end up with comes from their LayoutElement
  // alone, and only because the group controls both axes.
  group.childControlWidth = group.childControlHeight = true;
  group.spacing = 10;
  struct Row {
    const char* name;
    float preferred, flexible;
  };
  const Row rows[] = {{"Fixed", 100, 0}, {"One", 100, 1}, {"Two", 100, 2}};
  std::vector<RectTransform*> children;
  for (const Row& s : rows) {
    RectTransform& child = Child(panel, s.name, {0, 0});
    auto& element = child.gameObject().AddComponent<LayoutElement>();
    element.preferredWidth = s.preferred;
    element.flexibleWidth = s.flexible;
    element.preferredHeight = 40;
    children.push_back(&child);
  }
  Canvas::ForceUpdateCanvases();
  // 1000 - 300 preferred - 20 spacing leaves 680, split 1:2.
  ExpectRect(FromTopLeft(panel, *children[0]), {0, 0, 100, 40});
  // One gets 100 + 226.67 and ends at 436.67. Two starts 10 later with 100 + 453.33, which ends
  // exactly at the panel's 1000. Fixed has a flexible width of 0 and takes no share.
  ExpectRect(FromTopLeft(panel, *children[1]), {110, 0, 100 + 680.0f / 3, 40});
  ExpectRect(FromTopLeft(panel, *children[2]), {110 + 100 + 680.0f / 3 + 10, 0, 100 + 680.0f * 2 / 3, 40});

  // Reversed: the last child comes first.
  group.reverseArrangement = true;
  Canvas::ForceUpdateCanvases();
  // Reversing changes the order but not the widths, so Fixed keeps its 100 and now ends at the
  // right edge, starting at 900.
  EXPECT_NEAR(FromTopLeft(panel, *children[2]).x, 0.0f, 0.01f);
  EXPECT_NEAR(FromTopLeft(panel, *children[0]).x, 1000.0f - 100.0f, 0.01f);
}

TEST_F(LayoutGroupTest, AGridFillsCellsFromItsStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // Cell (column, row) from the top left of each of the five children.
    std::array<std::pair<int, int>, 5> cells;
  };
  using G = GridLayoutGroup;
  // Five children in two columns need three rows, with one cell left empty. The corner decides the
  // fill order and which cell stays empty: from the upper right the last child lands in column 1,
  // and from the lower left the first child lands in row 2. The block of cells itself stays at the
  // panel's top left in all three cases.
  const Case cases[] = {
      {G::Corner::UpperLeft, G::Axis::Horizontal, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}}},
      {G::Corner::UpperRight, G::Axis::Horizontal, {{{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}}},
      {G::Corner::LowerLeft, G::Axis::Horizontal, {{{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}}}},
  };
  RectTransform& panel = Panel({400, 400});
  auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
  // A column repeats every 100 + 10 and a row every 80 + 20, after a padding of 5 at the left and
  // 7 at the top. Cell (1, 2) is thus at (115, 207).
  grid.cellSize = {100, 80};
  grid.spacing = {10, 20};
  grid.padding = {5, 0, 7, 0};
  grid.constraint = G::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  std::vector<RectTransform*> children;
  // The children start at 1 by 1 and are reused by every case, so the grid has to set their size
  // and also move them out of the arrangement of the case before.
  for (int i = 0; i < 5; ++i) children.push_back(&Child(panel, "Cell" + std::to_string(i), {1, 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.corner));
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    Canvas::ForceUpdateCanvases();
    for (int i = 0; i < 5; ++i) {
      const auto [col, row] = c.cells[static_cast<std::size_t>(i)];
      ExpectRect(FromTopLeft(panel, *children[static_cast<std::size_t>(i)]), {5.0f + col * 110.0f, 7.0f + row * 100.0f, 100, 80});
    }
  }
}

TEST_F(LayoutGroupTest, AContentSizeFitterGrowsAListWithItsChildren) {
  RectTransform& content = Panel({300, 10});
  content.pivot = {0.5f, 1.0f};
  auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
  group.spacing = 10;
  group.padding = {0, 0, 5, 5};
  auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Child(content, "Row" + std::to_string(i), {300, 100});
  Canvas::ForceUpdateCanvases();
  // The panel starts 10 high, so the height can only come from the fitter: 400 of rows, 30 of
  // spacing and 10 of padding make 440. The fifth row added below brings one more row and one more
  // spacing, which makes 550.
  EXPECT_NEAR(content.GetRect().height, 4 * 100 + 3 * 10 + 10, 0.01f);
  Child(content, "Row4", {300, 100});
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(content.GetRect().height, 5 * 100 + 4 * 10 + 10, 0.01f);
}

TEST_F(LayoutGroupTest, ALabelSizesToItsTextThroughTheMeasurer) {
  struct FixedMeasurer : ITextMeasurer {
    float lastMaxWidth = -1;
    Vector2 Measure(const Text&, float maxWidth) override {
      // A width of 0 or less counts as no limit, and exactly 300 still fits on one line. A limit
      // of 200 gives {200, 80}.
      lastMaxWidth = maxWidth;
      // 300 wide on one line; wrapped at less, two lines.
      return maxWidth > 0 && maxWidth < 300 ? Vector2{maxWidth, 80} : Vector2{300, 40};
    }
  } measurer;
  Text::SetMeasurer(&measurer);
  // The measurer is a local that Text reaches through a static pointer. This guard is declared
  // after it and so is destroyed first, which clears the pointer while the measurer still exists,
  // however the test ends.
  struct Uninstall {
    ~Uninstall() { Text::SetMeasurer(nullptr); }
  } uninstall;
  RectTransform& label = Panel({0, 0});
  label.gameObject().AddComponent<Text>().SetText("Collect <b>5</b> stars");
  auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(label.GetRect().width, 300, 0.01f);
  EXPECT_NEAR(label.GetRect().height, 40, 0.01f);

  // A fixed narrower width wraps: the height is asked for at that width.
  fitter.horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
  // The horizontal fit has to be off for this width to last, since a fitted label would go back to
  // the 300 its text prefers.
  label.sizeDelta.x = 200;
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(measurer.lastMaxWidth, 200);
  EXPECT_NEAR(label.GetRect().height, 80, 0.01f);
}

}  // namespace
}  // namespace tilvane::gui
