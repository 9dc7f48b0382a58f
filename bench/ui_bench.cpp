// The interface kit in the running application: a message popup from its template to its close, one frame
// with the loading overlay up and three popups fading, the map's task list with twelve cards from its
// template to its first frame (headless, at most 5 ms), one frame of that list drawn offscreen at 720x1280
// while a card's stars fly (at most 6 ms), a feature tutorial started over its host popup to its first step
// (headless, at most 5 ms) and one frame of that step drawn offscreen (at most 6 ms), one layout of a dynamic
// grid of fifty children, and the settings: its popup and the profile popup with 24 avatars to their first
// frames (at most 5 ms each), and one frame drawn offscreen at 720x1280 with the settings popup open (at most
// 6 ms); the lives, daily reward and letter popups to their first frames (at most 5 ms each), and a frame
// drawn offscreen at 720x1280 with the fast-forward tape running, and one with a slide panel of promotions
// dragged (at most 6 ms each).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/DailyRewardController.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LetterInfo.h"
#include "meta/flow/LetterPopupController.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/tutorials/ITutorial.h"
#include "live_events/screens/CatProgressionEventController.h"
#include "storage/ProgressionEventsData.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "storage/SquidGameData.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/flow/tutorials/TutorialCanvasTemplates.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/RectTransform.h"
#include "platform/engine/Screen.h"
#include "storage/CoreGameData.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/DynamicGridLayoutGroup.h"
#include "ui/kit/HorizontalSlidePanelController.h"
#include "platform/di/DiContainer.h"
#include "platform/gui/EventSystem.h"
#include "support/Harness.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "ui/settings/EditProfileController.h"
#include "ui/settings/SettingsController.h"
#include "OffscreenDrawing.h"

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

// The idle map with twelve tasks on offer (the shipped ones, again and again) and stars for all of them.
struct MapWithTasks {
  MapWithTasks() {
    app::GameRoot::RegisterTemplates();
    app::RegisterShellTemplates();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    root.Start();
    root.StateManager().SetIsFirstEntranceInMeta(false);
    root.Container().Resolve<storage::PlayerPrefsManager>().ResourcesData->SetStars(500);
    // Past the first levels, so the map stays idle rather than starting its first-level tutorials.
    root.Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(3);
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<meta::MetaSceneInstaller>();
    scene->Start();
    harness.RunFrames(120);
    meta::TaskManager& tasks = scene->Container().Resolve<meta::TaskManager>();
    std::vector<const meta::TaskModel*> all = tasks.GetAllTasks();
    for (int i = 0; i < 12 && !all.empty(); ++i) offered.push_back(all[static_cast<std::size_t>(i) % all.size()]);
  }
  meta::TaskListController& Open() {
    meta::TaskData& data = scene->Container().Resolve<meta::TaskData>();
    data.CurrentTasks = offered;
    data.NewTasks.clear();
    data.OldTasks.clear();
    return *scene->Container().Resolve<meta::TaskListController::Factory>().Create();
  }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  std::unique_ptr<di::Context> scene;
  std::vector<const meta::TaskModel*> offered;
};

// Made from its template with its twelve cards, its bar and its tabs, through its first frame.
void BM_TaskListWithTwelveCardsToItsFirstFrame(benchmark::State& state) {
  MapWithTasks map;
  for (auto _ : state) {
    meta::TaskListController& list = map.Open();
    map.harness.Frame();
    state.PauseTiming();
    state.counters["cards"] = static_cast<double>(list.Cards().size());
    map.harness.Engine().DestroyImmediate(list.gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TaskListWithTwelveCardsToItsFirstFrame)->Unit(benchmark::kMillisecond);

// One frame drawn offscreen with the list open and a card's stars in flight (the flight starts again, off the
// clock, whenever it has ended).
void BM_TaskListFrameDrawnWithTheStarFlight(benchmark::State& state) {
  MapWithTasks map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  meta::TaskListController* list = nullptr;
  meta::TaskListEntityController* card = nullptr;
  auto fly = [&] {
    if (list != nullptr) map.harness.Engine().DestroyImmediate(list->gameObject());
    list = &map.Open();
    map.harness.RunFrames(2);
    card = list->Cards().empty() ? nullptr : list->Cards().back();
    if (card != nullptr) card->OnClick();
    map.harness.RunFrames(12);  // the first stars are in the air
  };
  fly();
  for (auto _ : state) {
    if (card == nullptr || !card->IsFlying()) {
      state.PauseTiming();
      fly();
      state.ResumeTiming();
    }
    map.harness.Frame();
  }
}
BENCHMARK(BM_TaskListFrameDrawnWithTheStarFlight)->Unit(benchmark::kMillisecond);

// The tutorial overlay's own work in one frame: a hole following a target six rectangles deep and four arrows
// following targets as deep. After the first frame it allocates nothing: the ancestor walk reuses its scratch.
void BM_TutorialOverlayFrameFollowingADeepTarget(benchmark::State& state) {
  testing::Harness harness;
  engine::Screen::SetSize(720, 1280);
  meta::flow::tutorials::RegisterTutorialCanvasTemplate("Bench/TutorialCanvas");
  auto& overlay = engine::Resources::Instantiate<meta::flow::tutorials::TutorialCanvasController>("Bench/TutorialCanvas");
  engine::Transform* parent = &overlay.transform();
  gui::RectTransform* deepest = nullptr;
  for (int depth = 0; depth < 6; ++depth) {
    engine::GameObject& level = engine::GameObject::Create("Level", parent);
    deepest = &level.AddComponent<gui::RectTransform>();
    deepest->sizeDelta = {400.0f - 50.0f * depth, 300.0f - 40.0f * depth};
    deepest->anchoredPosition = {10, -5};
    parent = &level.transform();
  }
  overlay.ShowTargetedBlurOverlay(*deepest, false, false, nullptr);
  for (int arrow = 1; arrow <= 4; ++arrow)
    overlay.ShowArrowOnTarget(*deepest, {0.25f * arrow, 1}, {0, 20}, 90.0f * arrow, arrow);
  overlay.Update();
  for (auto _ : state) {
    deepest->anchoredPosition.x += 0.01f;  // the target moves, so each frame lays everything out again
    overlay.Update();
  }
}
BENCHMARK(BM_TutorialOverlayFrameFollowingADeepTarget)->Unit(benchmark::kMicrosecond);

// One frame drawn offscreen at 720 x 1280 with the tutorial overlay over the open task list: blur, a hole on
// the last card and four arrows following cards.
void BM_TutorialOverlayOverTheTaskListFrameDrawn(benchmark::State& state) {
  MapWithTasks map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  meta::TaskListController& list = map.Open();
  map.harness.RunFrames(2);
  auto& overlay = *map.scene->Container().Resolve<meta::flow::tutorials::TutorialCanvasController::Factory>().Create();
  overlay.ShowBlurOverlay();
  if (!list.Cards().empty()) {
    auto* card = list.Cards().back()->gameObject().GetComponent<gui::RectTransform>();
    overlay.ShowTargetedBlurOverlay(*card, false, false, nullptr);
    for (int arrow = 1; arrow <= 4; ++arrow) {
      auto* target = list.Cards()[static_cast<std::size_t>(arrow - 1) % list.Cards().size()]
                         ->gameObject().GetComponent<gui::RectTransform>();
      overlay.ShowArrowOnTarget(*target, {0.5f, 1}, {0, 20}, 270, arrow);
    }
  }
  overlay.ShowTextPanel("Spend your star on the first task.", {0, 260}, app::CharacterType::Morvessa);
  map.harness.RunFrames(2);
  for (auto _ : state) map.harness.Frame();
}
BENCHMARK(BM_TutorialOverlayOverTheTaskListFrameDrawn)->Unit(benchmark::kMillisecond);

// A race popup's tutorial started over its host (here the open task list, its first card as the info button):
// the overlay made, and its first step (blur, a hole on the popup, the text) shown.
void BM_FeatureTutorialStartedToItsFirstStep(benchmark::State& state) {
  MapWithTasks map;
  meta::TaskListController& list = map.Open();
  map.harness.RunFrames(2);
  auto& host = *list.gameObject().GetComponent<gui::RectTransform>();
  auto& info = list.Cards().empty() ? host : *list.Cards().front()->gameObject().GetComponent<gui::RectTransform>();
  auto& tutorials = map.scene->Container().Resolve<meta::TutorialManager>();
  auto& race = *map.root.Container().Resolve<storage::PlayerPrefsManager>().KnightRaceData;
  for (auto _ : state) {
    tutorials.StartKnightRaceTutorial(host, info, nullptr);
    state.PauseTiming();
    auto* overlay = map.harness.Engine().FindObjectOfType<meta::flow::tutorials::TutorialCanvasController>();
    for (int tap = 0; tap < 2 && overlay != nullptr; ++tap) overlay->screenButton->onClick.Invoke();
    race.SetIsTutorialDone(false);
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FeatureTutorialStartedToItsFirstStep)->Unit(benchmark::kMillisecond);

// One frame drawn offscreen at 720 x 1280 with that first step over its host popup.
void BM_FeatureTutorialStepOverItsHostPopupFrameDrawn(benchmark::State& state) {
  MapWithTasks map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  meta::TaskListController& list = map.Open();
  map.harness.RunFrames(2);
  auto& host = *list.gameObject().GetComponent<gui::RectTransform>();
  auto& info = list.Cards().empty() ? host : *list.Cards().front()->gameObject().GetComponent<gui::RectTransform>();
  map.scene->Container().Resolve<meta::TutorialManager>().StartKnightRaceTutorial(host, info, nullptr);
  map.harness.RunFrames(2);
  for (auto _ : state) map.harness.Frame();
}
BENCHMARK(BM_FeatureTutorialStepOverItsHostPopupFrameDrawn)->Unit(benchmark::kMillisecond);

// The first mission league's popup open, its tutorial due. The popup's own start is past; the benchmarks start
// the tutorial on it as the popup does.
struct MapWithLeaguePopup : MapWithTasks {
  MapWithLeaguePopup() {
    storage::SquidGameData& league = Data();
    league.LiveEventClientData().isActive = true;
    league.SetTitle("Summer Cup");
    league.SetIsTutorialDone(true);
    popup = scene->Container().Resolve<live_events::SquidGamePopupController::Factory>().Create();
    harness.RunFrames(2);
    league.SetIsTutorialDone(false);
  }
  // The popup goes while the services it listens to are still there.
  ~MapWithLeaguePopup() {
    if (auto* open = harness.Engine().FindObjectOfType<live_events::SquidGamePopupController>()) open->ClosePopup();
    harness.RunFrames(90);
  }
  storage::SquidGameData& Data() { return *root.Container().Resolve<storage::PlayerPrefsManager>().SquidGameData; }
  meta::flow::tutorials::TutorialCanvasController* Overlay() {
    return harness.Engine().FindObjectOfType<meta::flow::tutorials::TutorialCanvasController>();
  }
  void Start() { scene->Container().Resolve<meta::TutorialManager>().StartSquidGameTutorial(*popup, nullptr, nullptr); }
  // Taps through to the sample leaderboard, laid out and in the hole.
  void RunToTheLeaderboard() {
    for (int tap = 0; tap < 4; ++tap) {
      if (auto* overlay = Overlay()) overlay->screenButton->onClick.Invoke();
      harness.RunFrames(1);
    }
    harness.RunFrames(4);
  }
  live_events::SquidGamePopupController* popup = nullptr;
};

// A league tutorial started over its popup: the overlay made and its first step (blur, the welcome naming the
// league) shown.
void BM_LeagueTutorialStartedToItsFirstStep(benchmark::State& state) {
  MapWithLeaguePopup map;
  for (auto _ : state) {
    map.Start();
    state.PauseTiming();
    map.RunToTheLeaderboard();
    if (auto* overlay = map.Overlay()) overlay->screenButton->onClick.Invoke();
    map.Data().SetIsTutorialDone(false);
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LeagueTutorialStartedToItsFirstStep)->Unit(benchmark::kMillisecond);

// One frame drawn offscreen at 720 x 1280 with the league tutorial's sample leaderboard in the hole over its popup.
void BM_LeagueTutorialLeaderboardStepOverItsPopupFrameDrawn(benchmark::State& state) {
  MapWithLeaguePopup map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  map.Start();
  map.RunToTheLeaderboard();
  for (auto _ : state) map.harness.Frame();
}
BENCHMARK(BM_LeagueTutorialLeaderboardStepOverItsPopupFrameDrawn)->Unit(benchmark::kMillisecond);

// The cat event's screen open, past its entrance, its tutorial due. The benchmarks start the tutorial on it as
// the screen does.
struct MapWithCatScreen : MapWithTasks {
  MapWithCatScreen() {
    Data().SetIsCatTutorialDone(true);
    screen = scene->Container().Resolve<live_events::CatProgressionEventController::Factory>().Create();
    harness.RunFrames(60);
    Data().SetIsCatTutorialDone(false);
  }
  ~MapWithCatScreen() {
    if (auto* open = harness.Engine().FindObjectOfType<live_events::CatProgressionEventController>()) open->ClosePopup();
    harness.RunFrames(90);
  }
  storage::ProgressionEventsData& Data() {
    return *root.Container().Resolve<storage::PlayerPrefsManager>().ProgressionEventsData;
  }
  meta::TutorialManager& Tutorials() { return scene->Container().Resolve<meta::TutorialManager>(); }
  void Start() { Tutorials().StartCatEventTutorial(*screen->spine, *screen->flowers, nullptr); }
  live_events::CatProgressionEventController* screen = nullptr;
};

// The cat's tutorial started on its screen: the overlay made, the cat lifted above the blur and the first text.
void BM_CatTutorialStartedToItsFirstStep(benchmark::State& state) {
  MapWithCatScreen map;
  for (auto _ : state) {
    map.Start();
    state.PauseTiming();
    if (meta::flow::tutorials::ITutorial* running = map.Tutorials().RunningTutorial()) running->FinishTutorial();
    map.Data().SetIsCatTutorialDone(false);
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CatTutorialStartedToItsFirstStep)->Unit(benchmark::kMillisecond);

// One frame drawn offscreen at 720 x 1280 with the cat's first step over her screen.
void BM_CatTutorialStepOverItsScreenFrameDrawn(benchmark::State& state) {
  MapWithCatScreen map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  map.Start();
  map.harness.RunFrames(2);
  for (auto _ : state) map.harness.Frame();
}
BENCHMARK(BM_CatTutorialStepOverItsScreenFrameDrawn)->Unit(benchmark::kMillisecond);

// One layout of a dynamic grid of fifty children in a 600 x 300 box.
void BM_DynamicGridLayoutOfFiftyChildren(benchmark::State& state) {
  testing::Harness harness;
  engine::GameObject& box = engine::GameObject::Create("Grid");
  gui::RectTransform::Of(box).sizeDelta = {600, 300};
  for (int i = 0; i < 50; ++i) gui::RectTransform::Of(engine::GameObject::Create("Item", &box.transform()));
  auto& grid = box.AddComponent<ui::DynamicGridLayoutGroup>();
  harness.Frame();
  for (auto _ : state) {
    grid.UpdateLayout();
    benchmark::DoNotOptimize(grid.Scale());
  }
}
BENCHMARK(BM_DynamicGridLayoutOfFiftyChildren)->Unit(benchmark::kMicrosecond);

// The settings popup with its six tabs, made from its template through its first frame.
void BM_SettingsPopupToItsFirstFrame(benchmark::State& state) {
  MapWithTasks map;
  auto& factory = map.scene->Container().Resolve<ui::SettingsController::Factory>();
  for (auto _ : state) {
    ui::SettingsController* popup = factory.Create();
    map.harness.Frame();
    state.PauseTiming();
    map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SettingsPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The profile popup with 24 avatars (the shipped ones, again and again, with ids of their own) through the
// frame that makes its grid.
void BM_ProfilePopupWithTwentyFourAvatarsToItsGrid(benchmark::State& state) {
  MapWithTasks map;
  auto& avatars = map.root.Container().Resolve<app::ProfileAvatarsConfig>();
  const std::vector<app::Avatar> shipped = avatars.profileAvatars;
  avatars.profileAvatars.clear();
  for (int i = 0; i < 24 && !shipped.empty(); ++i) {
    app::Avatar avatar = shipped[static_cast<std::size_t>(i) % shipped.size()];
    avatar.avatarId = i;
    avatars.profileAvatars.push_back(avatar);
  }
  auto& factory = map.scene->Container().Resolve<ui::EditProfileController::Factory>();
  for (auto _ : state) {
    ui::EditProfileController* popup = factory.Create();
    map.harness.Frame();
    state.PauseTiming();
    state.counters["avatars"] = static_cast<double>(popup->Avatars().size());
    map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
  avatars.profileAvatars = shipped;
}
BENCHMARK(BM_ProfilePopupWithTwentyFourAvatarsToItsGrid)->Unit(benchmark::kMillisecond);

// One frame drawn offscreen at 720x1280 over the map with the settings popup open.
void BM_SettingsPopupFrameDrawn(benchmark::State& state) {
  MapWithTasks map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  map.scene->Container().Resolve<ui::SettingsController::Factory>().Create();
  map.harness.RunFrames(60);
  for (auto _ : state) map.harness.Frame();
}
BENCHMARK(BM_SettingsPopupFrameDrawn)->Unit(benchmark::kMillisecond);

// A map popup from its factory through its first frame, destroyed between openings untimed; `prepare` runs on
// each one before that frame.
template <class Popup, class Prepare>
void OpenToFirstFrame(benchmark::State& state, Prepare prepare) {
  MapWithTasks map;
  auto& factory = map.scene->Container().Resolve<typename Popup::Factory>();
  for (auto _ : state) {
    Popup* popup = factory.Create();
    prepare(*popup);
    map.harness.Frame();
    state.PauseTiming();
    map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
}

void BM_LivesPopupToItsFirstFrame(benchmark::State& state) {
  OpenToFirstFrame<meta::LivesPopupController>(state, [](meta::LivesPopupController&) {});
}
BENCHMARK(BM_LivesPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_DailyRewardPopupToItsFirstFrame(benchmark::State& state) {
  OpenToFirstFrame<meta::DailyRewardController>(state, [](meta::DailyRewardController&) {});
}
BENCHMARK(BM_DailyRewardPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// A letter with a reward and a link, as the inbox shows a sponsor's or the studio's.
void BM_LetterPopupToItsFirstFrame(benchmark::State& state) {
  meta::LetterInfo letter;
  letter.id = 7;
  letter.reward = {app::ResourceType::Coin, 100};
  letter.linkUrl = "https://example.com/news";
  letter.title = "A gift from the garden";
  letter.description = "Thank you for playing: here are some coins for the next renovation.";
  letter.footer = "The team";
  OpenToFirstFrame<meta::LetterPopupController>(state, [&](meta::LetterPopupController& popup) { popup.Setup(letter); });
}
BENCHMARK(BM_LetterPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// What drawn frames show: the object made for them (destroyed before the map's services go) and what each
// frame does first.
struct Shown {
  engine::GameObject* object = nullptr;
  std::function<void()> step = [] {};
};

// Frames drawn offscreen at 720x1280 over the map; `start` makes what the frames show.
template <class Start>
void DrawnFrames(benchmark::State& state, Start start) {
  MapWithTasks map;
  bench::OffscreenDrawing drawing(map.harness, state);
  if (!drawing.Drawing()) return;
  Shown shown = start(map);
  if (shown.object == nullptr) {
    state.SkipWithError("nothing to show");
  } else {
    map.harness.RunFrames(60);
    for (auto _ : state) {
      shown.step();
      map.harness.Frame();
    }
    map.harness.Engine().DestroyImmediate(*shown.object);
  }
}

// The fast-forward tape over the whole screen, its noise and lines new each frame.
void BM_FastForwardTapeFrameDrawn(benchmark::State& state) {
  DrawnFrames(state, [](MapWithTasks& map) {
    meta::FastForwardController* group = map.scene->Container().Resolve<meta::FastForwardController::Factory>().Create();
    auto* tape = group != nullptr ? group->gameObject().GetComponentInChildren<meta::FastForwardOverlayController>(true) : nullptr;
    if (tape == nullptr) return Shown{};
    map.harness.Frame();  // the tape starts hidden
    tape->overlayImage->gameObject().SetActive(true);
    return Shown{&group->gameObject()};
  });
}
BENCHMARK(BM_FastForwardTapeFrameDrawn)->Unit(benchmark::kMillisecond);

// A slide panel of three promotion pages over the map, as a lost level shows them, dragged a little further
// each frame, back and forth.
void BM_SlidePanelDraggedFrameDrawn(benchmark::State& state) {
  DrawnFrames(state, [](MapWithTasks&) {
    using namespace gui::widgets;
    engine::GameObject& screen = engine::GameObject::Create("Promotions");
    ScreenRoot(screen, 300);
    engine::GameObject& panelObject = Child(screen, "Panel");
    Place(panelObject, {600, 400}, {0, 300});
    auto& panel = panelObject.AddComponent<ui::HorizontalSlidePanelController>();
    panel.slideWidth = 600;
    std::vector<gui::CanvasGroup*> pages;
    for (const char* name : {"First", "Second", "Third"}) {
      engine::GameObject& page = Child(panelObject, name);
      Place(page, {600, 400});
      Picture(page, "popup_bg");
      Label(page, "Title", 48, {560, 120}, {0, 100}).SetText(name);
      pages.push_back(&page.AddComponent<gui::CanvasGroup>());
    }
    panel.SetSlides(std::move(pages));
    engine::PointerEventData drag;
    drag.position = drag.pressPosition = {360, 940};
    drag.dragging = true;
    panel.OnBeginDrag(drag);
    return Shown{&screen, [&panel, drag, frame = 0]() mutable {
                   drag.delta = {(frame++ / 30) % 2 == 0 ? -4.0f : 4.0f, 0};
                   drag.position.x += drag.delta.x;
                   panel.OnDrag(drag);
                 }};
  });
}
BENCHMARK(BM_SlidePanelDraggedFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

