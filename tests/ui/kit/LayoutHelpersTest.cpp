/*
 * Checks three layout helpers frame by frame: a grid that picks its own columns, rows and scale,
 * an updater that rebuilds a layout after a delay or at intervals, and a scroll view that pins a
 * copy of a row that has gone out of sight. Each test builds its small object tree by hand, lets
 * the harness run an exact number of frames or stretch of time, then reads positions, scales and
 * counters. How many frames are run is part of what is tested, so adding one to a step can hide a
 * late or missing update.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/services/CoroutineHandler.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "support/HarnessTest.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/DynamicGridLayoutGroup.h"
#include "ui/kit/StickyScrollView.h"

namespace tilvane::ui {
namespace {

using engine::GameObject;

class DynamicGridTest : public tilvane::testing::HarnessTest {
 protected:
  DynamicGridLayoutGroup& MakeGrid(engine::Vector2 box, int children) {
    // The box size and the children are in place before the layout component is added, so its
    // first pass already finds both.
    GameObject& root = GameObject::Create("Grid");
    gui::RectTransform::Of(root).sizeDelta = box;
    for (int i = 0; i < children; ++i) AddChild(root);
    return root.AddComponent<DynamicGridLayoutGroup>();
  }
  static gui::RectTransform& AddChild(GameObject& grid) {
    GameObject& child = GameObject::Create("Item", &grid.transform());
    return gui::RectTransform::Of(child);
  }
  // Works only for children that have a RectTransform, as those from AddChild do; the component
  // pointer is used without a check.
  static engine::Vector2 At(const DynamicGridLayoutGroup& grid, int child) {
    return grid.transform().GetChild(child)->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition;
  }
};

TEST_F(DynamicGridTest, ChoosesTheShapeAndScaleForTheBoxAndCentresAShortLastRowOnlyWhenAsked) {
  // Items sit 100 apart at full scale. Nine items in 400 by 200 go six across, which needs 600, so
  // the scale is 400 / 600 = 2/3; two rows of six hold them with three places spare.
  const struct {
    engine::Vector2 box;
    int children;
    int columns, rows;
    float scale;
  } cases[] = {
      {{600, 300}, 5, 4, 2, 1.0f},         // wide: rows grow until they hold all
      {{400, 200}, 9, 6, 2, 2.0f / 3.0f},  // trimmed back from three rows, shrunk to fit six across
      {{300, 600}, 8, 2, 4, 1.0f},         // tall: columns grow instead
      {{300, 600}, 1, 1, 1, 1.0f},
  };
  for (const auto& c : cases) {
    DynamicGridLayoutGroup& grid = MakeGrid(c.box, c.children);
    harness.RunFrames(1);
    const std::string at = std::to_string(c.box.x) + "x" + std::to_string(c.box.y) + " n=" + std::to_string(c.children);
    EXPECT_EQ(grid.Columns(), c.columns) << at;
    EXPECT_EQ(grid.Rows(), c.rows) << at;
    EXPECT_NEAR(grid.Scale(), c.scale, 1e-5) << at;
    EXPECT_NEAR(grid.transform().GetChild(0)->LocalScale().x, c.scale, 1e-5) << at;
  }

  DynamicGridLayoutGroup& centred = MakeGrid({600, 300}, 5);
  DynamicGridLayoutGroup& aligned = MakeGrid({600, 300}, 5);
  aligned.centerLastRow = false;
  harness.RunFrames(1);
  // Four columns 100 apart around the middle stand at -150, -50, 50 and 150, and two rows at 50
  // and -50. The fifth item is alone in its row: centred it goes to 0, otherwise it stays under
  // the first column at -150.
  EXPECT_EQ(At(centred, 0), (engine::Vector2{-150, 50}));
  EXPECT_EQ(At(centred, 3), (engine::Vector2{150, 50}));
  EXPECT_EQ(At(centred, 4), (engine::Vector2{0, -50}));
  EXPECT_EQ(At(aligned, 4), (engine::Vector2{-150, -50}));
}

TEST_F(DynamicGridTest, LaysOutAgainWhenAChildIsAddedAndNeverWhenStretched) {
  DynamicGridLayoutGroup& grid = MakeGrid({600, 300}, 4);
  grid.initialContinuousUpdateTime = 0.0f;
  harness.RunFrames(2);
  // Four items fit in one row. The fifth needs a second row, and one frame must be enough for the
  // grid to notice it and centre it there.
  EXPECT_EQ(grid.Rows(), 1);
  AddChild(grid.gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(At(grid, 4), (engine::Vector2{0, -50}));

  DynamicGridLayoutGroup& stretched = MakeGrid({600, 300}, 3);
  auto* rect = stretched.gameObject().GetComponent<gui::RectTransform>();
  // Anchors at opposite corners make the rectangle stretch with its parent. The grid then leaves
  // its children alone: no columns are chosen even after two frames, and the item keeps scale 1.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  harness.RunFrames(2);
  EXPECT_EQ(stretched.Columns(), 0);
  EXPECT_EQ(stretched.transform().GetChild(0)->LocalScale().x, 1.0f);

  DynamicGridLayoutGroup& empty = MakeGrid({600, 300}, 0);
  harness.RunFrames(1);
  EXPECT_EQ(empty.transform().ChildCount(), 0);
}

class ContentSizeFitterUpdaterTest : public tilvane::testing::HarnessTest {
 protected:
  // The handler is bound before the context starts, and the updater gets its root rectangle before
  // it is injected. Injection is done by hand because the component is added directly and not made
  // by a factory. The content lies under the canvas so that its rebuilds show in that canvas's
  // pass count.
  ContentSizeFitterUpdaterTest() {
    context.Container().Bind<app::CoroutineHandler>().FromInstance(
        GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    context.Start();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvas = &canvasObject.AddComponent<gui::Canvas>();
    GameObject& content = GameObject::Create("Content", &canvasObject.transform());
    updater = &content.AddComponent<ContentSizeFitterUpdater>();
    updater->rootRectTransform = &gui::RectTransform::Of(content);
    context.Container().Inject(*updater);
  }

  di::Context context;
  gui::Canvas* canvas = nullptr;
  ContentSizeFitterUpdater* updater = nullptr;
};

TEST_F(ContentSizeFitterUpdaterTest, RebuildsTwiceAfterTheFramesAskedOrAtOnceForNone) {
  harness.RunFrames(1);
  // Taken after a first frame, so the passes of the initial layout are not counted. One rebuild
  // must add at least two passes; the comparison leaves room for others in the same frames.
  const auto passes = canvas->LayoutPasses();
  updater->UpdateLayoutInFrames(2);
  EXPECT_EQ(updater->Rebuilds(), 0u);
  harness.RunFrames(1);
  EXPECT_EQ(updater->Rebuilds(), 0u);
  harness.RunFrames(1);
  EXPECT_EQ(updater->Rebuilds(), 1u);
  EXPECT_GE(canvas->LayoutPasses(), passes + 2);

  // Zero frames means inside the call: the counter goes from 1 to 2 with no frame run in between.
  updater->UpdateLayoutInFrames(0);
  EXPECT_EQ(updater->Rebuilds(), 2u);
}

TEST_F(ContentSizeFitterUpdaterTest, UpdatesEveryIntervalWhenAsked) {
  updater->autoUpdateInIntervals = true;
  updater->updateInterval = 0.5f;
  // Intervals of 0.5 end at 0.5, 1.0 and 1.5, which makes three. The extra 0.1 gives the third
  // room to land and stays well short of the fourth at 2.0.
  harness.RunFor(1.6);
  EXPECT_EQ(updater->Rebuilds(), 3u);
}

using StickyScrollViewTest = tilvane::testing::HarnessTest;

TEST_F(StickyScrollViewTest, TheOwnRowShowsItsCopyAtTheEdgeItLeftBy) {
  GameObject& root = GameObject::Create("Ranking");
  auto& sticky = root.AddComponent<StickyScrollView>();
  GameObject& top = GameObject::Create("Top", &root.transform());
  GameObject& bottom = GameObject::Create("Bottom", &root.transform());
  // The containers mark the edges at 400 and -400. The row shares their parent, so its local y can
  // be compared with theirs directly.
  top.transform().SetLocalPosition({0, 400, 0});
  bottom.transform().SetLocalPosition({0, -400, 0});
  sticky.topPinnedRecordContainer = &top.transform();
  sticky.bottomPinnedRecordContainer = &bottom.transform();
  GameObject& row = GameObject::Create("Row", &root.transform());
  GameObject& topCopy = GameObject::Create("TopCopy");
  GameObject& bottomCopy = GameObject::Create("BottomCopy");
  // An odd scale and offset, so that the checks after Setup prove both are reset when the copy
  // moves under its container.
  topCopy.transform().SetLocalScale({2, 2, 2});
  topCopy.transform().SetLocalPosition({5, 5, 0});

  sticky.OnScrollChanged();
  EXPECT_EQ(sticky.State(), OwnerRecordPositionState::None) << "before Setup nothing follows";

  sticky.Setup(row.transform(), topCopy.transform(), bottomCopy.transform());
  EXPECT_EQ(topCopy.transform().Parent(), &top.transform());
  EXPECT_EQ(topCopy.transform().LocalScale().x, 1.0f);
  EXPECT_EQ(topCopy.transform().LocalPosition().x, 0.0f);

  // 500 lies above the top edge at 400 and shows the top copy, -450 lies below -400 and shows the
  // bottom one, and 0 lies between them and shows neither.
  const struct {
    float rowY;
    OwnerRecordPositionState state;
    bool topShown, bottomShown;
  } cases[] = {
      {500, OwnerRecordPositionState::OutUp, true, false},
      {0, OwnerRecordPositionState::Inside, false, false},
      {-450, OwnerRecordPositionState::OutDown, false, true},
  };
  for (const auto& c : cases) {
    row.transform().SetLocalPosition({0, c.rowY, 0});
    sticky.OnScrollChanged();
    EXPECT_EQ(sticky.State(), c.state) << c.rowY;
    EXPECT_EQ(top.ActiveSelf(), c.topShown) << c.rowY;
    EXPECT_EQ(bottom.ActiveSelf(), c.bottomShown) << c.rowY;
  }

  // A row the list's layout moves, with no scroll at all, is looked at again after the frame.
  row.transform().SetLocalPosition({0, 500, 0});
  // Brings the top copy into view first, so that the later change to Inside can come only from the
  // frame and not from a state left over.
  sticky.OnScrollChanged();
  ASSERT_TRUE(top.ActiveSelf());
  row.transform().SetLocalPosition({0, 0, 0});
  harness.RunFrames(1);
  EXPECT_EQ(sticky.State(), OwnerRecordPositionState::Inside);
  EXPECT_FALSE(top.ActiveSelf()) << "a row in sight shows no copy";
}

}  // namespace
}  // namespace tilvane::ui
