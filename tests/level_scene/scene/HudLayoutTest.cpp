// Every level of the shipped set laid out at a 720x1280 phone and at a tall one (1080x2400): the board's frame,
// the goals panel, the moves panel and the booster bar keep apart and on the screen, once the level has framed
// its board and played its regions' intro; and the pieces are cut to the board's cells.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/GameRoot.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/entities/Slot.h"
#include "board_view/CameraController.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteMask.h"
#include "platform/gui/RectTransform.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

class HudLayoutTest : public tilvane::testing::HarnessTest {
 protected:
  HudLayoutTest() {
    app::GameRoot::RegisterTemplates();
    root.Start();
    harness.Engine().Scenes().RegisterScene("Elsewhere", [](engine::Scene&) {});
    harness.Engine().Scenes().sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { CoreGameScene::EndRetired(); });
  }
  ~HudLayoutTest() override {
    CoreGameScene::End();
    CoreGameScene::EndRetired();
    engine::Screen::SetSize(720, 1280);
  }

  // The screen rectangle of the board's frame, every region of it, as the camera shows it: the cells and the
  // frame's border round them.
  static engine::Rect BoardFrame(const engine::Camera& camera, const std::vector<board::Slot*>& slots) {
    constexpr float reach = 0.8f;  // half a cell and the frame's border, in world units
    engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const board::Slot* slot : slots) {
      low = {std::min(low.x, slot->Position.x - reach), std::min(low.y, slot->Position.y - reach)};
      high = {std::max(high.x, slot->Position.x + reach), std::max(high.y, slot->Position.y + reach)};
    }
    const engine::Vector3 a = camera.WorldToScreenPoint({low.x, low.y, 0});
    const engine::Vector3 b = camera.WorldToScreenPoint({high.x, high.y, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }

  app::GameRoot root{harness.Engine()};
};

TEST_F(HudLayoutTest, TheBoardsFrameKeepsClearOfTheHudOnEveryLevelAtBothPhoneShapes) {
  const board::LevelDataContainer index = board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer");
  ASSERT_FALSE(index.levelData.empty());
  const std::array<std::pair<int, int>, 2> shapes{{{720, 1280}, {1080, 2400}}};
  const char* const hud[] = {"CoreGameCanvas/MovesPanel", "CoreGameCanvas/GoalsPanel",
                             "CoreGameCanvas/BoosterBar(Clone)/GloveButton",
                             "CoreGameCanvas/BoosterBar(Clone)/SledgehammerButton",
                             "CoreGameCanvas/BoosterBar(Clone)/HammerButton", "CoreGameCanvas/SettingsButton"};
  auto& progress = *root.Container().Resolve<storage::PlayerPrefsManager>().CoreGameData;
  for (const auto& [width, height] : shapes) {
    engine::Screen::SetSize(width, height);
    for (const board::LevelModelVersions& level : index.levelData) {
      const std::string where = "level " + std::to_string(level.levelNumber) + " at " + std::to_string(width) + "x" +
                                std::to_string(height);
      progress.SetCurrentLevel(level.levelNumber);
      di::Context& scene = CoreGameScene::Build(root.RootContext());
      // Past the regions' intro: the goal popup opens once the camera rests on the first region.
      ASSERT_TRUE(harness.RunUntil(
          [&] { return scene.Container().Resolve<CoreSceneStateManager>().CurrentState() == board::CoreSceneState::LevelTarget; },
          900))
          << where;
      harness.Frame();
      const engine::Camera& camera = *scene.Container().Resolve<board_view::CameraController>().Camera;
      const engine::Rect frame = BoardFrame(camera, scene.Container().Resolve<board::SlotContainer>().GetAllSlots());
      EXPECT_GE(frame.x, -1.0f) << where << ": the frame " << Describe(frame) << " leaves the screen";
      EXPECT_LE(frame.x + frame.width, width + 1.0f) << where << ": the frame " << Describe(frame) << " leaves the screen";
      std::vector<std::pair<std::string, engine::Rect>> rects{{"the board's frame", frame}};
      for (const char* path : hud) {
        engine::GameObject* object = engine::Engine::Current().Find(path, true);
        ASSERT_NE(object, nullptr) << path;
        rects.emplace_back(path, object->GetComponent<gui::RectTransform>()->GetScreenRect());
      }
      for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
          EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
              << where << ": " << rects[i].first << " " << Describe(rects[i].second) << " overlaps " << rects[j].first
              << " " << Describe(rects[j].second);
      // Pieces are cut to the cells: nothing of them shows on the frame or above it while they fall in.
      engine::GameObject* maskObject = engine::Engine::Current().Find("SceneContext/BoardMask");
      ASSERT_NE(maskObject, nullptr) << where;
      const engine::SpriteMask& mask = *maskObject->GetComponent<engine::SpriteMask>();
      EXPECT_TRUE(mask.Masks("Entities")) << where;
      const engine::Rect cells = mask.WorldRect();
      for (const board::Slot* slot : scene.Container().Resolve<board::SlotContainer>().GetAllSlots()) {
        EXPECT_GE(slot->Position.x - 0.5f, cells.x - 1e-3f) << where;
        EXPECT_LE(slot->Position.x + 0.5f, cells.x + cells.width + 1e-3f) << where;
        EXPECT_GE(slot->Position.y - 0.5f, cells.y - 1e-3f) << where;
        EXPECT_LE(slot->Position.y + 0.5f, cells.y + cells.height + 1e-3f) << where;
      }
      const engine::Vector3 low = camera.WorldToScreenPoint({cells.x, cells.y, 0});
      const engine::Vector3 high = camera.WorldToScreenPoint({cells.x + cells.width, cells.y + cells.height, 0});
      EXPECT_TRUE(low.x > frame.x && low.y > frame.y && high.x < frame.x + frame.width && high.y < frame.y + frame.height)
          << where << ": the cut lies inside the frame " << Describe(frame);
      // Left as the game leaves a level: the next scene takes the level's objects with it.
      CoreGameScene::End();
      harness.Engine().Scenes().LoadScene("Elsewhere");
      ASSERT_TRUE(harness.RunUntil([&] { return !harness.Engine().Scenes().IsLoading(); }, 60));
    }
  }
}

}  // namespace
}  // namespace tilvane::level
