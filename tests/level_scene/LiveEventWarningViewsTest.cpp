// The warning cards that show one live event's stake: the rocket cannon's rockets, the parrot's jar and the
// cat event's flowers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Sprites.h"
#include "level_scene/CatEventWarningController.h"
#include "level_scene/ParrotProgressionEventWarningController.h"
#include "level_scene/RocketCannonWarningController.h"
#include "level_scene/WarningSystemManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/ParrotEventManager.h"
#include "live_events/RocketCannonManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::level {
namespace {

class SteppedParrot final : public live_events::ParrotEventManager {
 public:
  int CurrentStep() const override { return step; }
  int step = 0;
};

class LiveEventWarningViewsTest : public testing::PlayerDataTest {
 protected:
  LiveEventWarningViewsTest() {
    sprites.ParrotProgressionEventJar1 = "jar1";
    sprites.ParrotProgressionEventJar2 = "jar2";
    sprites.ParrotProgressionEventJar3 = "jar3";
    sprites.ParrotProgressionEventJar4 = "jar4";
    sprites.ParrotProgressionEventJar5 = "jar5";
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<WarningSystemManager>().FromInstance(warnings);
    container.Bind<app::Sprites>().FromInstance(sprites);
    container.Bind<live_events::ParrotEventManager>().FromInstance(parrot);
    container.Bind<live_events::RocketCannonManager>().FromInstance(cannon);
  }
  static engine::GameObject& Part(engine::GameObject* parent, const char* name) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    if (parent != nullptr) go.transform().SetParent(&parent->transform());
    return go;
  }
  // Injected, started and filled in (a few frames after it starts).
  template <class T>
  T& Shown(T& view) {
    view.canvasGroup = &view.gameObject().template AddComponent<gui::CanvasGroup>();
    container.Inject(view);
    harness.RunFrames(5);
    return view;
  }

  app::Sprites sprites;
  WarningSystemManager warnings;
  SteppedParrot parrot;
  live_events::RocketCannonManager cannon;
  di::DiContainer container;
};

TEST_F(LiveEventWarningViewsTest, TheParrotShowsTheJarOfItsStepAndTheCannonItsRockets) {
  const std::pair<int, const char*> jars[] = {{0, "jar1"}, {1, "jar1"}, {2, "jar2"}, {3, "jar3"},
                                              {4, "jar4"}, {5, "jar5"}, {6, "jar1"}};
  for (const auto& [step, jar] : jars) {
    parrot.step = step;
    auto& go = Part(nullptr, "Parrot");
    auto& view = go.AddComponent<ParrotProgressionEventWarningController>();
    view.jarImage = &Part(&go, "Jar").AddComponent<gui::Image>();
    EXPECT_EQ(Shown(view).jarImage->sprite, jar) << "step " << step;
  }

  cannon.SetEventState(true, 2, {});
  auto& go = Part(nullptr, "Cannon");
  auto& view = go.AddComponent<RocketCannonWarningController>();
  view.rocketsText = &Part(&go, "Rockets").AddComponent<gui::Text>();
  EXPECT_EQ(Shown(view).rocketsText->GetText(), std::to_string(cannon.GetNumberOfRockets()));
}

TEST_F(LiveEventWarningViewsTest, TheCatEventCrossesTheFlowersAlreadySpent) {
  prefs->ProgressionEventsData->SetCatEventFlowers(3);
  auto& go = Part(nullptr, "CatEvent");
  auto& view = go.AddComponent<CatEventWarningController>();
  for (int i = 0; i < 5; ++i) {
    auto& item = Part(&go, "Flower").AddComponent<CatEventWarningFlowerController>();
    item.flower = &Part(&item.gameObject(), "Icon");
    item.cross = &Part(&item.gameObject(), "Cross");
    view.flowers.push_back(&item);
  }
  container.Inject(view);
  harness.Frame();
  std::vector<bool> used;
  for (CatEventWarningFlowerController* flower : view.flowers) {
    used.push_back(flower->IsUsed());
    EXPECT_EQ(flower->cross->ActiveSelf(), flower->IsUsed());
    EXPECT_NE(flower->flower->ActiveSelf(), flower->IsUsed());
  }
  // Three flowers left: from the third on they are crossed.
  EXPECT_EQ(used, (std::vector<bool>{false, false, true, true, true}));
}

}  // namespace
}  // namespace tilvane::level
