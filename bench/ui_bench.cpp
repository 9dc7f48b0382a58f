// The interface kit in the running application: a message popup from its template to its close, and one
// frame with the loading overlay up and three popups fading.
#include <benchmark/benchmark.h>

#include "app/composition/GameRoot.h"
#include "platform/di/DiContainer.h"
#include "platform/gui/EventSystem.h"
#include "support/Harness.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace {

using namespace tilvane;

struct Game {
  Game() {
    app::GameRoot::RegisterTemplates();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    root.Start();
  }
  ui::UIMessageManager& Messages() { return root.Container().Resolve<ui::UIMessageManager>(); }
  ui::UIEventManager& Events() { return root.Container().Resolve<ui::UIEventManager>(); }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
};

// Made from its template, entered, closed and gone (about half a second of frames, run headless).
void BM_MessagePopupFromTemplateToCloseCompleted(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    bool done = false;
    ui::PopupController* popup = game.Messages().Show(ui::UIMessage::ShowGroupJoined, "Sunflowers", nullptr);
    ui::PopupUIController& life = *popup->GetPopupUIController();
    life.CloseCompleted.Add([&] { done = true; });
    game.harness.RunUntil([&] { return life.CanClose(); }, 600);
    life.OnClose();
    game.harness.RunUntil([&] { return done; }, 600);
    game.harness.Frame();  // the popup's object goes
  }
}
BENCHMARK(BM_MessagePopupFromTemplateToCloseCompleted)->Unit(benchmark::kMillisecond);

// One frame of the whole game with the overlay up and three popups in their entrance fade.
void BM_FrameWithLoadingAndThreePopupsFading(benchmark::State& state) {
  Game game;
  game.Events().StartLoading(false, true, 1e6f);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ui::PopupUIController*> popups;
    for (int i = 0; i < 3; ++i)
      popups.push_back(game.Messages().Show(ui::UIMessage::ShowGroupJoined, "Team", nullptr)->GetPopupUIController());
    game.harness.Frame();  // the popups start
    state.ResumeTiming();
    game.harness.Frame();
    state.PauseTiming();
    for (ui::PopupUIController* popup : popups) engine::Destroy(popup->gameObject());
    game.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameWithLoadingAndThreePopupsFading)->Unit(benchmark::kMicrosecond);

}  // namespace
