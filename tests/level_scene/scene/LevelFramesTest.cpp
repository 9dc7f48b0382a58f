// The first level's frames at 720x1280. Drawn frame after frame, each only where it differs from the one before,
// every frame, while the board waits and through a move's clear, fall and refill, must show what a drawing of
// the whole frame shows. And while the level waits for a move, its canvases are not laid out again.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/composition/GameRoot.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/composition/BoardMoves.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Text.h"
#include "platform/render/SdlRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

class LevelFramesTest : public tilvane::testing::HarnessTest {
 protected:
  LevelFramesTest() {
    engine::Screen::SetSize(kWidth, kHeight);
    app::GameRoot::RegisterTemplates();
    root.Start();
    harness.Engine().Scenes().RegisterScene("Elsewhere", [](engine::Scene&) {});
    harness.Engine().Scenes().sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { CoreGameScene::EndRetired(); });
  }
  ~LevelFramesTest() override {
    harness.Engine().SetRenderer(&harness.Renderer());
    CoreGameScene::End();
    CoreGameScene::EndRetired();
  }

  static std::vector<std::uint8_t> Pixels(render::SdlRenderer& renderer) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer.ReadPixels(rgba, w, h));
    return rgba;
  }
  // The frame now, drawn whole by a renderer with no frame before it.
  std::vector<std::uint8_t> DrawnWhole() {
    gui::ITextMeasurer* measurer = gui::Text::Measurer();
    std::vector<std::uint8_t> pixels;
    {
      auto fresh = render::SdlRenderer::CreateOffscreen(kWidth, kHeight);
      fresh->Render(harness.Engine());
      pixels = Pixels(*fresh);
    }
    gui::Text::SetMeasurer(measurer);
    return pixels;
  }
  // The first pixel where two frames differ, as "x,y", or empty when they are the same.
  static std::string FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return std::to_string(i / 4 % kWidth) + "," + std::to_string(i / 4 / kWidth);
    return {};
  }

  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;
  app::GameRoot root{harness.Engine()};
};

TEST_F(LevelFramesTest, EveryFrameOfAMoveDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
  auto renderer = render::SdlRenderer::CreateOffscreen(kWidth, kHeight);
  if (!renderer) GTEST_SKIP() << "no offscreen surface on this machine";
  di::Context& scene = CoreGameScene::Build(root.RootContext());
  di::DiContainer& container = scene.Container();
  ASSERT_TRUE(harness.RunUntil(
      [&] { return container.Resolve<CoreSceneStateManager>().CurrentState() == board::CoreSceneState::Board; }, 600))
      << "the level never waited for a move";
  harness.Engine().SetRenderer(renderer.get());
  harness.RunFrames(30);
  const long area = static_cast<long>(kWidth) * kHeight;
  int partial = 0, compared = 0;
  // A frame is checked every few frames: a fresh renderer drawing it whole costs far more than the frame.
  const auto check = [&](const char* when, int frame) {
    const long redrawn = renderer->LastFrameRedrawnPixels();
    if (redrawn > 0 && redrawn < area) ++partial;
    if (frame % 6 != 0) return;
    ++compared;
    EXPECT_EQ(FirstDifference(Pixels(*renderer), DrawnWhole()), "") << when << ", frame " << frame << ", "
                                                                    << redrawn << " pixels redrawn";
  };
  for (int frame = 1; frame <= 24; ++frame) {
    harness.Frame();
    check("waiting for the move", frame);
  }
  const auto& slots = container.Resolve<board::SlotContainer>();
  const std::optional<board::testing::Move> move = board::testing::BoardMoves(slots).Find(true);
  ASSERT_TRUE(move) << "the first board offers no line of three";
  container.Resolve<board::IInputCommandReceiver>().Apply(container.Resolve<board::CommandFactory>().CreateCommand(
      board::InputCommandType::Swap, {{board::Keys::ItemStack, slots[move->from]->CurrentItemStack},
                                      {board::Keys::Direction, (move->to - move->from).ToStraightSide()}}));
  std::vector<const void*> before;
  for (board::Slot* slot : slots.GetCurrentRegionSlots()) before.push_back(slot->CurrentItemStack.get());
  for (int frame = 1; frame <= 120; ++frame) {
    harness.Frame();
    check("after the swap", frame);
  }
  std::size_t replaced = 0;
  for (std::size_t i = 0; i < before.size(); ++i) replaced += slots.GetCurrentRegionSlots()[i]->CurrentItemStack.get() != before[i];
  EXPECT_GE(replaced, 3u) << "the line was cleared and the board refilled";
  EXPECT_GT(partial, 20) << "frames drawn in part, of 144";
  EXPECT_EQ(compared, 24);
}

// Once the level waits for the player and its hint has come up, no canvas of the scene is laid out again: the
// widgets that follow the board write the values they already hold.
TEST_F(LevelFramesTest, NoCanvasIsLaidOutAgainWhileTheLevelWaitsForAMove) {
  di::Context& scene = CoreGameScene::Build(root.RootContext());
  ASSERT_TRUE(harness.RunUntil(
      [&] { return scene.Container().Resolve<CoreSceneStateManager>().CurrentState() == board::CoreSceneState::Board; }, 600))
      << "the level never waited for a move";
  harness.RunFor(6.0);
  std::vector<std::pair<const gui::Canvas*, std::uint64_t>> passes;
  for (const gui::Canvas* canvas : gui::Canvas::AllCanvases())
    if (canvas->IsRootCanvas()) passes.emplace_back(canvas, canvas->LayoutPasses());
  ASSERT_FALSE(passes.empty());
  harness.RunFrames(120);
  for (const auto& [canvas, before] : passes)
    EXPECT_EQ(canvas->LayoutPasses(), before) << canvas->gameObject().Name();
}

}  // namespace
}  // namespace tilvane::level
