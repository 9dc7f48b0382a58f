// The per-frame layout and draw-list walk must not allocate once the widget trees stop changing: this
// binary counts every allocation made through operator new while a window is open.
#include "GuiFixture.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "support/AllocationCounter.h"

namespace tilvane::gui {
namespace {

// Builds a tree with a mask, a canvas group, a scrolled list of wrapped labels, a grid and a
// nested canvas, warms it up, and then counts allocations over ten rounds of layout, drawing and
// hit testing.
TEST_F(GuiTest, LayoutAndTheDrawListAllocateNothingOnceTheTreeIsBuilt) {
  canvas->gameObject().AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
  RectTransform& view = MakeRect("Scroll View", Root(), {}, {800, 1000});
  view.gameObject().AddComponent<RectMask2D>();
  view.gameObject().AddComponent<Image>();
  view.gameObject().AddComponent<CanvasGroup>().alpha = 0.8f;
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = MakeRect("Content", view.transform(), {}, {800, 0});
  content.pivot = {0.5f, 1};
  auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
  list.childControlWidth = list.childControlHeight = true;
  content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &content;
  for (int i = 0; i < 20; ++i) {
    Button& row = MakeButton("Row" + std::to_string(i), content.transform());
    auto& label = MakeRect("Label", row.transform(), {}, {700, 80}).gameObject().AddComponent<Text>();
    label.SetText("<b>Level</b> " + std::to_string(i + 1) + " — a row with a longer description that wraps");
  }
  RectTransform& grid = MakeRect("Grid", Root(), {0, -700}, {800, 300});
  grid.gameObject().AddComponent<GridLayoutGroup>().cellSize = {90, 90};
  for (int i = 0; i < 12; ++i) MakeRect("Cell" + std::to_string(i), grid.transform(), {}, {1, 1}).gameObject().AddComponent<Image>();
  Canvas& overlay = MakeCanvas("Overlay", 5, &Root());
  overlay.overrideSorting = true;
  MakeButton("Close", overlay.transform(), {400, 800});

  // Frames run first so that start-up work and the settling of fitted sizes fall outside the
  // counted window.
  harness.RunFrames(3);
  std::vector<UIDrawItem> items;
  Canvas::BuildDrawList(items);
  // The first build grows the vector, and the loop reuses it with that capacity. The size check
  // keeps an empty walk from passing: the view, 20 rows with their labels, 12 cells and the close
  // button make at least 54 graphics.
  ASSERT_GT(items.size(), 50u);
  auto& es = *EventSystem::Current();
  const engine::Vector2 centre{540, 960};
  // One hit test before counting lets buffers it may keep reach their size.
  es.Raycast(centre);

  // Only the difference counts, because the total already includes building the tree. Nothing but
  // the three calls may run between the two readings, or its allocations would be blamed on them.
  const std::size_t before = testing::AllocationCounter::Count();
  for (int i = 0; i < 10; ++i) {
    Canvas::ForceUpdateCanvases();
    Canvas::BuildDrawList(items);
    es.Raycast(centre);
  }
  EXPECT_EQ(testing::AllocationCounter::Count() - before, 0u);
}

}  // namespace
}  // namespace tilvane::gui
