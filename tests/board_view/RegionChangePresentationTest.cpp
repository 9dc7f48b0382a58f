/*
 * Plays the camera's tour of a board's regions and the later move from one region to the next, and
 * checks when cells are dimmed relative to the callbacks. The fixture puts a three-cell row in a
 * board scope and gives each slot a view whose mask shows dimming. Tests choose the regions and
 * the current one through the session's level data, then call the handler and let time run. Camera
 * position, hidden slots and active masks are then read back separately.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/LevelData.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/CameraController.h"
#include "board_view/FadeController.h"
#include "board_view/RegionChangePresentationHandler.h"
#include "board_view/SlotFacade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// Three one-cell regions in a row, A (0,0) played first, B (1,0), C (2,0); every cell has a view with a mask;
// camera moves take 0.5 s and the intro stops 0.2 s at each region.
class RegionChangePresentationTest : public tilvane::testing::HarnessTest {
 protected:
  RegionChangePresentationTest() {
    presentation.cameraMoveOnRegionsAnimation = {0.5f, 0.0f, 0.0f, tween::Ease::Linear};
    presentation.showingRegionsDelay = 0.2f;
    di::DiContainer& c = scope.Container();
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.BindInterfacesAndSelfTo<board_view::CameraController>().AsSingle();
    c.BindInterfacesAndSelfTo<RegionChangePresentationHandler>().AsSingle();
    scope.AddBlock(0, 0, 3, 1);
    scope.FinishBoard();
    // Runs after FinishBoard, when the slots exist to be given views. Each mask starts inactive,
    // so an active one later means the cell was dimmed.
    for (board::Slot* slot : scope.Slots().GetAllSlots()) {
      auto& view = engine::GameObject::Create("Slot");
      slot->Facade = &view.AddComponent<SlotFacade>();
      auto& mask = engine::GameObject::Create("Mask", &view.transform());
      auto& fade = view.AddComponent<FadeController>();
      fade.maskSpriteRenderer = &mask.AddComponent<engine::SpriteRenderer>();
      mask.SetActive(false);
    }
    // The camera controller moves this object, and CameraX reads it back.
    scope.Get<board_view::CameraController>().PositioningObject = &camera.transform();
  }
  // Region i is the single cell (i, 0). The current region is set after the loop because it is a
  // pointer into this vector, and growing the vector could move its elements.
  void UseRegions(int count) {
    scope.level.regions.clear();
    for (int i = 0; i < count; ++i) scope.level.regions.push_back(board::Region{i, {{i, 0}}});
    MakeCurrent(0);
  }
  // Keeps the session's region and the current slots in step; changing one without the other would
  // leave the handler with two answers. The index must lie within the regions and is not checked.
  void MakeCurrent(int index) {
    scope.Session<board::LevelData>().CurrentRegion = &scope.level.regions[static_cast<std::size_t>(index)];
    scope.Slots().SetCurrentRegionSlots({{index, 0}});
  }
  RegionChangePresentationHandler& Handler() { return scope.Get<RegionChangePresentationHandler>(); }
  float CameraX() { return camera.transform().Position().x; }
  // Sorted so that the tests can compare cells without depending on the order in which they were
  // hidden.
  std::vector<int> Hidden() {
    std::vector<int> xs;
    for (board::Slot* slot : scope.Session<board::LevelData>().HiddenSlots) xs.push_back(slot->Coord.x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // Looks at what is shown, where Hidden looks at the session's data.
  bool IsDimmed(int x) {
    auto* fade = scope.Slots().Get({x, 0}).Facade->gameObject().GetComponent<FadeController>();
    return fade->maskSpriteRenderer->gameObject().ActiveSelf();
  }

  app::Match3PresentationParameters presentation;
  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  engine::GameObject& camera = engine::GameObject::Create("Camera");
  // Declared last and so destroyed first, while the parameters bound in its container still exist.
  board::testing::BoardTestScope scope{3, 1};
};

TEST_F(RegionChangePresentationTest, TheIntroPansFromTheLastRegionToTheFirstAndDimsTheOthersAfterItsCallback) {
  UseRegions(3);
  int called = 0;
  Handler().ShowRegionsIntro([&] {
    ++called;
    EXPECT_TRUE(Hidden().empty()) << "dimming follows the callback";
  });
  EXPECT_FLOAT_EQ(CameraX(), 2.0f) << "starts on the last region at once";
  // The checks fit 0.5 s of move and 0.2 s of stop for each of three regions, the first included
  // though the camera is already there. B is then reached at 1.2 s, A at 1.9 s, and the callback
  // comes at 2.1 s, between the checks at 1.95 s and 2.15 s.
  harness.RunFor(1.2);
  EXPECT_NEAR(CameraX(), 1.0f, 0.05f) << "C, a stop, then B";
  EXPECT_EQ(called, 0);
  harness.RunFor(0.75);
  EXPECT_NEAR(CameraX(), 0.0f, 0.01f);
  EXPECT_EQ(called, 0) << "it stops at the first region too";
  harness.RunFor(0.2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Hidden(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(IsDimmed(2));
  EXPECT_FALSE(IsDimmed(0));
  harness.RunFor(2.0);
  EXPECT_EQ(called, 1);
}

TEST_F(RegionChangePresentationTest, AOneRegionIntroCallsBackAtOnceAndDimsNothing) {
  // Set up by hand, since UseRegions makes regions of one cell.
  scope.level.regions = {board::Region{0, {{0, 0}, {1, 0}, {2, 0}}}};
  scope.Session<board::LevelData>().CurrentRegion = &scope.level.regions[0];
  scope.Slots().SetCurrentRegionSlots({{0, 0}, {1, 0}, {2, 0}});
  int called = 0;
  Handler().ShowRegionsIntro([&] { ++called; });
  // No frame has run, so the callback must come from within the call.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(Hidden().empty()) << "every cell of the board is in the one region";
}

TEST_F(RegionChangePresentationTest, TheOldRegionStaysLitDuringTheMoveAndIsDimmedWhenItEnds) {
  UseRegions(3);
  Handler().ShowRegionsIntro(nullptr);
  // Outlasts the 2.1 s intro, leaving the camera on A with B and C dimmed.
  harness.RunFor(2.5);
  // The new region is made current before the handler is asked to show it.
  MakeCurrent(1);
  int completed = 0;
  Handler().ShowNextRegion([&] { ++completed; });
  // 0.4 s is inside the 0.5 s move, and the following 0.2 s takes it past the end. B, dimmed by
  // the intro, must already be lit at the first check.
  harness.RunFor(0.4);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(IsDimmed(0)) << "the region just played stays lit while the camera moves";
  EXPECT_FALSE(IsDimmed(1)) << "the new region is lit";
  harness.RunFor(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(CameraX(), 1.0f, 0.01f);
  EXPECT_EQ(Hidden(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(IsDimmed(0));
}

}  // namespace
}  // namespace tilvane::board_view
