/*
 * Checks that the level background covers the screen, picks the right picture and keeps up with
 * the camera. The scale formula is tested alone through the static CoverScale; the fixture then
 * builds a real camera, renderer and container, and Make injects a controller into them. Tests
 * change the camera or the shared level data afterwards and look at what the controller makes of
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/services/CoreMetaData.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board_view/CameraController.h"
#include "board_view/LevelBackgroundController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// The larger of the two fits wins. On the phone a view 20 high is 20 * 1080 / 2400 = 9 wide, so
// width asks for 9 / 9 = 1 and height for 20 / 16 = 1.25. On the tablet the view is 15 wide, and
// 15 / 9 beats 1.25.
TEST(LevelBackgroundScaleTest, ThePictureCoversTheScreen) {
  struct Case {
    float screenWidth, screenHeight;
    float expected;
  };
  const engine::Vector2 picture{9.0f, 16.0f};
  const engine::Vector2 ratio{9.0f, 16.0f};
  const std::vector<Case> cases = {
      {1080.0f, 2400.0f, 20.0f / 16.0f},  // a tall phone: fitted to the view's height (20)
      {1536.0f, 2048.0f, 15.0f / 9.0f},   // a tablet: fitted to the view's width (15)
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(LevelBackgroundController::CoverScale(picture, 20.0f, c.screenWidth, c.screenHeight, ratio),
                    c.expected)
        << c.screenWidth << "x" << c.screenHeight;
  // A picture without a size gives a scale of 1 instead of a division by zero.
  EXPECT_FLOAT_EQ(LevelBackgroundController::CoverScale({0.0f, 0.0f}, 20.0f, 1080.0f, 2400.0f, ratio), 1.0f);
}

class LevelBackgroundTest : public testing::HarnessTest {
 protected:
  LevelBackgroundTest() {
    engine::Screen::SetSize(1080, 2400);
    camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so 10 gives the same 20 units as in the
    // scale test.
    camera->orthographicSize = 10.0f;
    cameraController.Camera = camera;
    layouts.BackgroundBaseRatio = {9.0f, 16.0f};
    level.backgroundPicture = "Backgrounds/Garden";
    container.Bind<board_view::CameraController>().FromInstance(cameraController);
    container.Bind<board::LevelModel>().FromInstance(level);
    container.Bind<board::LayoutsConfig>().FromInstance(layouts);
    container.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
  }
  // Injection comes last, when the renderer, its size and both alternative picture names are in
  // place. The sprite and scale must be set by the time this returns, since the first test reads
  // them without running a frame.
  LevelBackgroundController& Make() {
    engine::GameObject& object = engine::GameObject::Create("Background");
    renderer = &object.AddComponent<engine::SpriteRenderer>();
    renderer->size = {9.0f, 16.0f};
    object.transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto& background = object.AddComponent<LevelBackgroundController>();
    background.nlCoreGameBackground = "Backgrounds/NL";
    background.lavaQuestCoreGameBackground = "Backgrounds/LavaQuest";
    container.Inject(background);
    return background;
  }
  engine::Camera* camera = nullptr;
  board_view::CameraController cameraController;
  board::LayoutsConfig layouts;
  board::LevelModel level;
  app::CoreMetaData coreMetaData;
  engine::SpriteRenderer* renderer = nullptr;
  // Declared last so that it is destroyed first, before the instances bound into it.
  di::DiContainer container;
};

TEST_F(LevelBackgroundTest, ThePictureFollowsTheContextAndTheLavaQuest) {
  LevelBackgroundController& background = Make();
  EXPECT_EQ(renderer->sprite, "Backgrounds/Garden");
  EXPECT_FLOAT_EQ(renderer->transform().LocalScale().x, 20.0f / 16.0f);
  coreMetaData.CoreLevelContext = app::CoreLevelContext::NL;
  EXPECT_EQ(background.GetBackgroundSprite(), "Backgrounds/NL");
  // The context is still NL here, so this shows that an active lava quest takes precedence over
  // the NL picture.
  background.isLavaQuestActiveInCoreGame = [](app::CoreLevelContext) { return true; };
  EXPECT_EQ(background.GetBackgroundSprite(), "Backgrounds/LavaQuest");
}

TEST_F(LevelBackgroundTest, ItFollowsTheCameraAndItsZoom) {
  Make();
  harness.RunFrames(1);
  // The camera's own z of -10 must not be copied: the background keeps the 5 given in Make.
  camera->transform().SetPosition({3.0f, -2.0f, -10.0f});
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(renderer->transform().Position().x, 3.0f);
  EXPECT_FLOAT_EQ(renderer->transform().Position().y, -2.0f);
  EXPECT_FLOAT_EQ(renderer->transform().Position().z, 5.0f) << "its own depth stays";
  // The view grows to 24 high and 10.8 wide; height asks for 24 / 16 = 1.5 against 10.8 / 9 = 1.2
  // for width, so height still decides.
  camera->orthographicSize = 12.0f;
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(renderer->transform().LocalScale().x, 24.0f / 16.0f);
  EXPECT_FLOAT_EQ(renderer->transform().Position().x, 3.0f) << "a zoom alone does not move it";
}

}  // namespace
}  // namespace tilvane::board_view
