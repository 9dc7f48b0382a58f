/*
 * Shows tutorial steps on a small board and checks what is lifted above the blur and that it
 * returns to its place. The fixture registers two step templates, wires highlightable views to two
 * cells by hand, builds a heads-up object, and gives the handler its blur layer. A step goes in
 * through HandleNextStepPresentation; it ends either by the step view's Continue, which also
 * reports it done, or by TryDestroyLastStepPresentation, which tears it down without a report and
 * says whether there was a step. The handler keeps the current step, so the two ways out share
 * that state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/TutorialStep.h"
#include "board/model/entities/Slot.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/HighlightController.h"
#include "board_view/SlotFacade.h"
#include "board_view/TutorialPresentationHandler.h"
#include "board_view/TutorialStepController.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// A 4×4 board whose cells (2,2) and (3,2) have views that can be lifted, a heads-up "MovesCounter" with a
// canvas on the "HUD" layer under a scaled "HUD" parent, a blur layer, and two step templates: the standard
// one and a visual one.
class TutorialPresentationTest : public tilvane::testing::HarnessTest {
 protected:
  TutorialPresentationTest() {
    config.TutorialHighlightSortingLayer = {"TutorialHighlight", 40};
    config.entitiesSortingLayer = {"Entities", 10};
    prefabs.TutorialStepCanvas = "Tests\\TutorialStepCanvas";
    // Both templates are alike but for the path, so the clone's name is what tells which one was
    // used.
    for (const char* path : {"Tests\\TutorialStepCanvas", "Tests\\VisualStep"})
      engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
        root.AddComponent<TutorialStepController>();
      });
    di::DiContainer& c = scope.Container();
    c.Bind<board::CoreGamePrefabs>().FromInstance(prefabs);
    // The template path comes with each Create call, so one factory serves the standard and the
    // visual step.
    c.BindFactory<TutorialStepController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    c.BindInterfacesAndSelfTo<TutorialPresentationHandler>().AsSingle();
    // The cells must exist before the board is finished and before Get hands out their slots
    // below.
    scope.AddBlock(0, 0, 4, 4);
    scope.FinishBoard();
    for (board::Int2 coord : {board::Int2{2, 2}, board::Int2{3, 2}}) {
      board::Slot& slot = scope.Slots().Get(coord);
      auto& view = engine::GameObject::Create("Slot");
      slot.Facade = &view.AddComponent<SlotFacade>();
      auto& background = view.AddComponent<engine::SpriteRenderer>();
      background.sortingLayerName = "Slots";
      auto& highlight = view.AddComponent<HighlightController>();
      highlight.slot = &slot;
      highlight.generalConfig = &config;
      highlight.backgroundSprite = &background;
      backgrounds.push_back(&background);
    }
    hud = &engine::GameObject::Create("HUD");
    // A parent at half scale shows how the counter is moved: keeping its size on screen would
    // leave it a local scale of 0.5 under the blur, where 1 is expected.
    hud->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    counter = &engine::GameObject::Create("MovesCounter", &hud->transform());
    counterCanvas = &engine::GameObject::Create("Canvas", &counter->transform()).AddComponent<gui::Canvas>();
    counterCanvas->sortingLayerName = "HUD";
    auto& blurObject = engine::GameObject::Create("Blur");
    blur = &blurObject.AddComponent<gui::CanvasGroup>();
    blurObject.SetActive(false);
    Handler().SetBlur(blur, &blurObject.transform());

    step.SlotsToHighlight = {{{2, 2}, true}, {{3, 2}, false}};
    // One name matches nothing and one comes twice. If the second mention were recorded like the
    // first, the parent to go back to would be the blur instead of the HUD.
    step.ObjectsToHighlight = {"MovesCounter", "NoSuchObject", "MovesCounter"};
  }
  TutorialPresentationHandler& Handler() { return scope.Get<TutorialPresentationHandler>(); }
  std::vector<TutorialStepController*> StepViews() {
    return engine::Engine::Current().FindObjectsOfType<TutorialStepController>(true);
  }

  board::GeneralConfig config;
  // Declared before the scope, whose container it is bound in, and so outlives it.
  board::CoreGamePrefabs prefabs;
  board::testing::BoardTestScope scope{4, 4};
  std::vector<engine::SpriteRenderer*> backgrounds;
  engine::GameObject* hud = nullptr;
  engine::GameObject* counter = nullptr;
  gui::Canvas* counterCanvas = nullptr;
  gui::CanvasGroup* blur = nullptr;
  board::TutorialStep step;
};

TEST_F(TutorialPresentationTest, AStepRaisesItsSlotsAndObjectsAboveTheBlurAndContinuePutsThemBack) {
  bool cleanWhenDone = false;
  int done = 0;
  Handler().HandleNextStepPresentation(step, [&] {
    ++done;
    // Sampled inside the callback, since a look afterwards could not tell whether the teardown or
    // the report came first.
    cleanWhenDone = !blur->gameObject().ActiveSelf() && counter->transform().Parent() == &hud->transform() &&
                    counterCanvas->sortingLayerName == "HUD" && backgrounds[0]->sortingLayerName == "Slots";
  });

  TutorialStepController* view = Handler().CurrentStepController();
  ASSERT_NE(view, nullptr);
  // Compared by address: the view refers to the fixture's step itself, which must outlive it.
  EXPECT_EQ(view->Step, &step);
  EXPECT_TRUE(blur->gameObject().ActiveSelf());
  for (engine::SpriteRenderer* background : backgrounds)
    EXPECT_EQ(background->sortingLayerName, "TutorialHighlight") << "active and inactive slots are both raised";
  EXPECT_EQ(counter->transform().Parent(), &blur->transform());
  EXPECT_EQ(counter->transform().LocalScale(), engine::Vector3::One());
  EXPECT_EQ(counterCanvas->sortingLayerName, TutorialPresentationHandler::TutorialCanvasSortingLayer);

  view->Continue();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(cleanWhenDone) << "the step is torn down before the tutorial moves on";
  EXPECT_EQ(counter->transform().LocalScale(), engine::Vector3::One());
  // The view's object is looked for one frame after Continue, when its destruction has gone
  // through.
  harness.RunFrames(1);
  EXPECT_TRUE(StepViews().empty());
  EXPECT_FALSE(Handler().TryDestroyLastStepPresentation()) << "nothing left to tear down";
}

TEST_F(TutorialPresentationTest, AVisualStepUsesItsOwnViewAndTheLogicCanTearItDown) {
  step.IsVisual = true;
  step.VisualCanvas = "Tests\\VisualStep";
  step.ObjectsToHighlight.clear();
  int done = 0;
  Handler().HandleNextStepPresentation(step, [&] { ++done; });
  ASSERT_NE(Handler().CurrentStepController(), nullptr);
  // Named after the last part of the visual template's path.
  EXPECT_EQ(Handler().CurrentStepController()->gameObject().Name(), "VisualStep(Clone)");

  EXPECT_TRUE(Handler().TryDestroyLastStepPresentation());
  EXPECT_EQ(done, 0) << "only the step view's continue reports the step done";
  EXPECT_FALSE(blur->gameObject().ActiveSelf());
  EXPECT_EQ(backgrounds[1]->sortingLayerName, "Slots");
  EXPECT_FALSE(Handler().TryDestroyLastStepPresentation());
}

TEST_F(TutorialPresentationTest, TearingDownWithNoStepShownChangesNothing) {
  // The handler already has its blur from the fixture, so this is the state before a first step.
  EXPECT_FALSE(Handler().TryDestroyLastStepPresentation());
  EXPECT_FALSE(blur->gameObject().ActiveSelf());
  EXPECT_EQ(counter->transform().Parent(), &hud->transform());
}

}  // namespace
}  // namespace tilvane::board_view
