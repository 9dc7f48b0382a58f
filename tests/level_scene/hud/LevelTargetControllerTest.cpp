#include "level_scene/hud/LevelTargetController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/Sprites.h"
#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/testing/BoardTestScope.h"
#include "level_scene/UIHelper.h"
#include "level_scene/flow/LevelPopups.h"
#include "level_scene/popups/TargetIconController.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using board::TargetData;
using board::TargetItem;

constexpr const char* IconTemplate = "Test/GoalIcon";

// The goal popup over the level's popups, with goal icons made from a bare template.
class LevelTargetControllerTest : public tilvane::testing::HarnessTest {
 protected:
  LevelTargetControllerTest() {
    if (!engine::Resources::HasTemplate(IconTemplate))
      engine::Resources::RegisterTemplate(IconTemplate, [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        root.AddComponent<TargetIconController>();
      });
    animations.LevelTargetShowDuration = 2.0f;
    templates.LevelTargetCanvas = "UI/LevelTargetCanvas";
    templates.nlLevelTargetCanvas = "UI/NlLevelTargetCanvas";
    templates.catLevelTargetCanvas = "UI/CatLevelTargetCanvas";
    di::DiContainer& c = scope.Container();
    c.Bind<LevelPopups>().FromInstance(popups);
    c.Bind<board::AnimationsConfig>().FromInstance(animations);
    c.Bind<app::UIPrefabs>().FromInstance(templates);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<app::Sprites>().FromInstance(sprites);
    c.Bind<UIHelper>().AsSingle();
    c.BindFactory<TargetIconController::Factory>().FromComponentInNewTemplate(IconTemplate);
  }

  LevelTargetController& Make() {
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<gui::RectTransform>();
    auto& popup = engine::GameObject::Create("Popup", &canvas.transform());
    popup.AddComponent<gui::RectTransform>();
    auto& targets = engine::GameObject::Create("Targets", &popup.transform());
    targets.AddComponent<gui::RectTransform>();
    auto& view = canvas.AddComponent<LevelTargetController>();
    view.popupObject = &popup;
    view.targetsContainer = &targets.transform();
    scope.Container().Inject(view);
    return view;
  }
  std::vector<TargetData> Shown(const LevelTargetController& view) {
    std::vector<TargetData> goals;
    for (TargetIconController* icon : view.TargetIcons()) {
      EXPECT_EQ(icon->transform().Parent(), view.targetsContainer);
      EXPECT_EQ(icon->transform().LocalScale().x, 1.0f);
      goals.push_back(icon->Target());
    }
    return goals;
  }

  LevelPopups popups;
  board::AnimationsConfig animations;
  app::UIPrefabs templates;
  app::CoreMetaData meta;
  app::Sprites sprites = app::ConfigAssets::Load<app::Sprites>();
  board::testing::BoardTestScope scope;
};

TEST_F(LevelTargetControllerTest, LayoutFollowsTheLevelContext) {
  const struct {
    CoreLevelContext context;
    const std::string& path;
  } cases[] = {
      {CoreLevelContext::NL, templates.nlLevelTargetCanvas},
      {CoreLevelContext::CatEvent, templates.catLevelTargetCanvas},
      {CoreLevelContext::MedalRace, templates.LevelTargetCanvas},
      {CoreLevelContext::Main, templates.LevelTargetCanvas},
  };
  for (const auto& c : cases) {
    meta.CoreLevelContext = c.context;
    EXPECT_EQ(Make().TemplatePath(), c.path) << static_cast<int>(c.context);
  }
}

TEST_F(LevelTargetControllerTest, ListsTheGoalsInOrderAndClosesAfterItsShowTimeMovingThePopupsOn) {
  scope.level.targets = {{TargetItem::Box, 12, 0}, {TargetItem::BlueBead, 30, 0}, {TargetItem::Ice, 8, 0}};
  LevelTargetController& view = Make();
  int closed = 0;
  popups.Open(LevelPopup::LevelTarget, {}, [&] { ++closed; });
  harness.Frame();
  EXPECT_TRUE(view.popupObject->ActiveSelf());
  EXPECT_EQ(Shown(view), scope.level.targets);

  harness.RunFor(1.5);
  EXPECT_EQ(closed, 0);
  harness.RunFor(0.6);
  EXPECT_EQ(closed, 1);
  harness.Frame();
  EXPECT_FALSE(view.popupObject->ActiveSelf());
}

TEST_F(LevelTargetControllerTest, ARetrysNewGoalPopupIsShownForTheWholeTimeAgain) {
  scope.level.targets = {{TargetItem::Cookie, 5, 0}};
  LevelTargetController& view = Make();
  int closes = 0;
  const std::int32_t first = popups.Open(LevelPopup::LevelTarget, {}, [&] { ++closes; });
  harness.RunFor(1.5);
  // The level is left and retried before the first one timed out: the retry opens a new goal popup.
  popups.Close(first);
  popups.Open(LevelPopup::LevelTarget, {}, [&] { ++closes; });
  harness.Frame();
  EXPECT_EQ(closes, 1);
  EXPECT_LT(view.ShownFor(), 0.1f);
  EXPECT_EQ(Shown(view).size(), 1u) << "the first popup's icons are gone";

  harness.RunFor(1.5);
  EXPECT_EQ(closes, 1) << "not closed on what was left of the first popup's time";
  harness.RunFor(0.6);
  EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace tilvane::level
