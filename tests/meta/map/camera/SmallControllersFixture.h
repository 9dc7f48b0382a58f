// The black screen and the new-day calendar made by their factories from test templates, in a container
// with a coroutine handler and an entrance animation of 0.4 s.
#pragma once
#include <gtest/gtest.h>

#include "app/config/UIAnimationsConfig.h"
#include "app/services/CoroutineHandler.h"
#include "meta/map/camera/BlackScreenController.h"
#include "meta/map/camera/NewDayController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Time.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::meta::testing {

// SetUp does the wiring, so a test derived from this class can go straight to resolving a factory
// from the context.
class SmallControllersTest : public tilvane::testing::HarnessTest {
 protected:
  void SetUp() override {
    // The catalogue is shared by the whole process, so it is filled before the templates are
    // registered and TearDown resets it for the next test. Its "calendar" key must match the
    // skeletonDataName given to the sheets below.
    anim::SkeletonCatalogue::SetShared(
        anim::SkeletonCatalogue::Parse(R"({"skeletons": {"calendar": {"animations": {"animation": 0.5}}}})"));
    // The lambda captures nothing, so the registered template does not depend on the lifetime of
    // this fixture.
    engine::Resources::RegisterTemplate("BlackScreen", [](engine::GameObject& root) {
      auto& screen = root.AddComponent<BlackScreenController>();
      screen.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
      screen.text = &engine::GameObject::Create("Title", &root.transform()).AddComponent<gui::Text>();
    });
    engine::Resources::RegisterTemplate("NewDay", [](engine::GameObject& root) {
      auto& day = root.AddComponent<NewDayController>();
      // Walks over the addresses of the two pointer fields, so each field gets a sheet of its own.
      // A sheet is switched off before its skeleton is added and named.
      for (auto* sheet : {&day.frontCalendarSpine, &day.backCalendarSpine}) {
        engine::GameObject& part = engine::GameObject::Create("Sheet", &root.transform());
        part.SetActive(false);
        *sheet = &part.AddComponent<anim::SkeletonAnimation>();
        (*sheet)->skeletonDataName = "calendar";
      }
      day.oldDayText = &engine::GameObject::Create("Old", &root.transform()).AddComponent<gui::Text>();
      day.newDayText = &engine::GameObject::Create("New", &root.transform()).AddComponent<gui::Text>();
    });
    // Set before the config is bound and the context started, so whatever the container builds
    // finds 0.4 in place.
    animations.blackScreenEntranceAnimation.Duration = 0.4f;
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::UIAnimationsConfig>().FromInstance(animations);
    // The template names here must match the ones registered above.
    c.BindFactory<BlackScreenController::Factory>().FromComponentInNewTemplate("BlackScreen");
    c.BindFactory<NewDayController::Factory>().FromComponentInNewTemplate("NewDay");
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  static double Now() { return core::Time::CurrentTime(); }

  // Declared before the context and therefore destroyed after it.
  app::UIAnimationsConfig animations;
  di::Context context;
};

}  // namespace tilvane::meta::testing
