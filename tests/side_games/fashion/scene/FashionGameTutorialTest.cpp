#include <gtest/gtest.h>

#include <algorithm>

#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/tutorials/TutorialCanvasTemplates.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/FashionGameTutorial.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {
namespace {

class FashionGameTutorialTest : public level::testing::PlayerDataTest {
 protected:
  FashionGameTutorialTest() {
    context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    context.Container().Bind<FashionSceneData>().FromInstance(sceneData);
    context.Start();
    context.Container().Inject(tutorial);
  }

  FashionSceneData sceneData;
  di::Context context;
  FashionGameTutorial tutorial;
};

TEST_F(FashionGameTutorialTest, APartIsDueUntilTheFirstThreeAreDoneThenOnlyWhenAWinAskedForTheFourth) {
  struct Case {
    const char* label;
    bool first, second, third, fourth, shouldStartFourth;
    bool due;
  };
  const Case cases[] = {
      {"none done", false, false, false, false, false, true},
      {"only part 3 not done", true, true, false, false, false, true},
      {"parts 1-3 done, no win since", true, true, true, false, false, false},
      {"parts 1-3 done, a win asked for part 4", true, true, true, false, true, true},
      {"all four done, the flag still set", true, true, true, true, true, false},
  };
  storage::FashionData& saved = *prefs->FashionData;
  for (const Case& c : cases) {
    saved.SetIsFirstTutorialDone(c.first);
    saved.SetIsSecondTutorialDone(c.second);
    saved.SetIsThirdTutorialDone(c.third);
    saved.SetIsForthTutorialDone(c.fourth);
    saved.SetShouldStartFourthTutorial(c.shouldStartFourth);
    EXPECT_EQ(tutorial.HasCondition(), c.due) << c.label;
  }
}

TEST_F(FashionGameTutorialTest, PartFiveRunsOnlyAfterPartFourAndAHalfAndOnce) {
  std::vector<std::string>& lines = CaptureLog();
  storage::FashionData& saved = *prefs->FashionData;
  struct Case {
    const char* label;
    bool fourAndHalf, fifth;
  };
  // Without a tutorial canvas in the scene a due part logs that it cannot show; a part not due does not try.
  const Case cases[] = {{"4.5 not done", false, false}, {"5 done already", true, true}, {"due", true, false}};
  for (const Case& c : cases) {
    lines.clear();
    saved.SetIsFourAndHalvesTutorialDone(c.fourAndHalf);
    saved.SetIsFifthTutorialDone(c.fifth);
    tutorial.StartFifthTutorialIfHasCondition();
    const bool due = c.fourAndHalf && !c.fifth;
    ASSERT_FALSE(lines.empty()) << c.label;
    EXPECT_EQ(lines.front(), "Fifth Tutorial Started") << c.label;
    EXPECT_EQ(lines.size(), due ? 2u : 1u) << c.label;
  }
}

// The tutorial with its overlay made from the tutorial canvas template, as in the fashion scene.
class FashionGameTutorialOnCanvasTest : public level::testing::PlayerDataTest {
 protected:
  FashionGameTutorialOnCanvasTest() {
    using meta::flow::tutorials::TutorialCanvasController;
    meta::flow::tutorials::RegisterTutorialCanvasTemplate("Test/FashionTutorialCanvas");
    config.fashionTutorialConfig.beforeVariationsConfirmDelay = 0.2f;
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<FashionSceneData>().FromInstance(sceneData);
    c.Bind<FashionGeneralConfig>().FromInstance(config);
    c.BindFactory<TutorialCanvasController::Factory>().FromComponentInNewTemplate("Test/FashionTutorialCanvas");
    context.Start();
    c.Inject(tutorial);
  }

  // A root widget of 100x40 at (30, -20).
  gui::Button& MakeButton(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& rect = object.AddComponent<gui::RectTransform>();
    rect.sizeDelta = {100, 40};
    rect.anchoredPosition = {30, -20};
    object.AddComponent<gui::Image>();
    return object.AddComponent<gui::Button>();
  }

  FashionSceneData sceneData;
  FashionGeneralConfig config;
  di::Context context;
  FashionGameTutorial tutorial;
};

TEST_F(FashionGameTutorialOnCanvasTest, PartThreeRingsTheBackButtonWithItsOwnPaddingAndOffsetAndEndsOnItsTap) {
  prefs->FashionData->SetIsFirstTutorialDone(true);
  prefs->FashionData->SetIsSecondTutorialDone(true);
  gui::Button& back = MakeButton("BackButton");
  tutorial.backButton = &back;
  tutorial.StartTutorial();
  ASSERT_EQ(tutorial.RunningPart(), 3);
  auto* canvas = tutorial.Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->IsTargetedBlurOverlayOn());
  EXPECT_FLOAT_EQ(canvas->targetedBlurOverlay->anchoredPosition.x, 27.0f) << "the button's place moved by (-3, -16)";
  EXPECT_FLOAT_EQ(canvas->targetedBlurOverlay->anchoredPosition.y, -36.0f);
  EXPECT_FLOAT_EQ(canvas->targetedBlurOverlay->sizeDelta.x, 126.0f) << "a frame of 13 on each side";
  EXPECT_FLOAT_EQ(canvas->targetedBlurOverlay->sizeDelta.y, 66.0f);
  EXPECT_EQ(canvas->targetedBlurOverlayImage->sprite, canvas->targetedBlurOverlayCircleSprite) << "a circle";

  back.onClick.Invoke();
  EXPECT_TRUE(prefs->FashionData->IsThirdTutorialDone());
  EXPECT_EQ(tutorial.RunningPart(), 0);
  back.onClick.Invoke();
  EXPECT_TRUE(prefs->FashionData->IsThirdTutorialDone()) << "the tutorial no longer listens";
}

TEST_F(FashionGameTutorialOnCanvasTest, TwoQuickVariationTapsInTheLookLessonActOnce) {
  std::vector<std::string>& lines = CaptureLog();
  gui::Button& confirm = MakeButton("ConfirmButton");
  tutorial.StartFourAndHalvesTutorial();
  harness.RunFrames(1);
  ASSERT_FALSE(confirm.gameObject().ActiveSelf()) << "the lesson hides the confirm button until a look is chosen";
  tutorial.OnVariationButtonClick();
  tutorial.OnVariationButtonClick();
  harness.RunFor(0.3);
  EXPECT_TRUE(confirm.gameObject().ActiveSelf());
  confirm.onClick.Invoke();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "4.5 Tutorial Finished"), 1) << "one confirm listener, not two";
  EXPECT_TRUE(prefs->FashionData->IsFourAndHalvesTutorialDone());
  EXPECT_EQ(tutorial.RunningPart(), 0);
}

}  // namespace
}  // namespace tilvane::side_games
