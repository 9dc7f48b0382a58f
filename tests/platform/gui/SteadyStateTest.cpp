// The per-frame layout and draw-list walk must not allocate once the widget trees stop changing: this
// binary counts every allocation made through operator new while a window is open.
#include <atomic>
#include <cstdlib>
#include <new>

#include "GuiFixture.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace tilvane::gui {
namespace {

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

  harness.RunFrames(3);
  std::vector<UIDrawItem> items;
  Canvas::BuildDrawList(items);
  ASSERT_GT(items.size(), 50u);
  auto& es = *EventSystem::Current();
  const engine::Vector2 centre{540, 960};
  es.Raycast(centre);

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) {
    Canvas::ForceUpdateCanvases();
    Canvas::BuildDrawList(items);
    es.Raycast(centre);
  }
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace tilvane::gui
