#include "level_scene/scene/CoreGameScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/services/CoreMetaData.h"
#include "app/services/IGameStateManager.h"
#include "board/composition/CoreGamePrefabsInstaller.h"
#include "board/systems/CoreGameDependencyResolver.h"
#include "board/composition/GameConfigInstaller.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "board_view/BoardInstaller.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/BonusTimeHeadsUp.h"
#include "board_view/CameraController.h"
#include "board_view/IHeadsUpSideObjects.h"
#include "level_scene/composition/GameplayInstaller.h"
#include "level_scene/hud/CashCoreHudController.h"
#include "level_scene/hud/CoreSceneCanvasController.h"
#include "level_scene/hud/LevelStatusPanelController.h"
#include "level_scene/hud/MedalRaceMessageController.h"
#include "live_events/screens/MedalRaceTicketCoreHudController.h"
#include "level_scene/hud/RemainingMovesController.h"
#include "level_scene/scene/CoreGameInstaller.h"
#include "level_scene/scene/CoreSceneInstaller.h"
#include "level_scene/scene/DispatcherInstaller.h"
#include "level_scene/scene/LevelInstaller.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"
#include "platform/dispatch/Dispatcher.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteMask.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::level {
namespace {

using engine::GameObject;

// The board's configuration records, read once per entry of the scene and kept as long as its context.
struct BoardConfigs {
  board::GameConfigs game = board::GameConfigs::Load();
  board::CoreGamePrefabs prefabs = board::BoardConfigLoader::Load<board::CoreGamePrefabs>(board::BoardConfigLoader::CoreGamePrefabsPath);
  // The heads-up parts the board's bonus time drives; kept with the records, as long as the context.
  board_view::BonusTimeHeadsUp bonusTimeHeadsUp;
};

// The scheduler and the scene's own view objects: the board systems' object is the scene's.
// Gives the scene's board manager its references as the context starts, ahead of the level flow, so the
// manager hears the board's creation and takes the level's systems.
struct GameplayManagerHookup final : di::IInitializable {
  di::DiContainer* container = nullptr;
  board::GameplayManager* manager = nullptr;
  void Initialize() override { container->Inject(*manager); }
};

class SceneObjectsInstaller final : public di::Installer {
 public:
  SceneObjectsInstaller(di::DiContainer& container, board::GameplayManager* manager, GameplayManagerHookup* hookup,
                        CoreSceneCanvasController* canvas, board_view::BonusTimeHeadsUp* bonusTimeHeadsUp)
      : Installer(container), _manager(manager), _hookup(hookup), _canvas(canvas), _bonusTimeHeadsUp(bonusTimeHeadsUp) {}
  void InstallBindings() override {
    Container.Bind<board::GameplayManager>().FromInstance(*_manager);
    Container.BindInterfacesTo<GameplayManagerHookup>().FromInstance(*_hookup);
    // The heads-up canvas is the scene's object: the board's disappearance slides its side panels out.
    Container.Bind<CoreSceneCanvasController>().FromInstance(*_canvas);
    Container.Bind<board_view::IHeadsUpSideObjects>().FromInstance(*_canvas);
    Container.Bind<engine::Transform>().WithId(board_view::CoreCanvasId).FromInstance(_canvas->transform());
    Container.Bind<board_view::BonusTimeHeadsUp>().FromInstance(*_bonusTimeHeadsUp);
  }

 private:
  board::GameplayManager* _manager;
  GameplayManagerHookup* _hookup;
  CoreSceneCanvasController* _canvas;
  board_view::BonusTimeHeadsUp* _bonusTimeHeadsUp;
};

// Owns the scene's context: ticks it with the scene and ends it with the scene's object.
class CoreGameSceneContext final : public engine::Component {
 public:
  std::unique_ptr<BoardConfigs> configs;
  std::unique_ptr<GameplayManagerHookup> hookup;
  std::unique_ptr<di::Context> context;
  // The scene's objects that hold the context's services (the heads-up canvas, the board's manager and
  // effects): they stop before the context ends, so none of their frames reaches a service that is gone.
  std::vector<engine::Ref<GameObject>> clients;

  void StopClients() {
    for (const engine::Ref<GameObject>& client : clients)
      if (GameObject* object = client.Get()) object->SetActive(false);
    clients.clear();
  }

 protected:
  void Update() override {
    if (context) context->Tick();
  }
  void LateUpdate() override {
    if (context) context->LateTick();
  }
  void FixedUpdate() override {
    if (context) context->FixedTick();
  }
  // The context is disposed and ends once the scene's other objects are gone (their view
  // scopes are its children), and before the application's.
  void OnDestroy() override {
    // Not disposed here: disposing destroys the board's views, which must not happen in the middle of the
    // engine destroying the scene.
    if (context) Retired().push_back(Ended{std::move(configs), std::move(context)});
  }

 public:
  // The context is declared last so that it goes first: its objects may read the records to the end.
  struct Ended {
    std::unique_ptr<BoardConfigs> configs;
    std::unique_ptr<di::Context> context;
  };
  static std::vector<Ended>& Retired() {
    static std::vector<Ended> retired;
    return retired;
  }
};

gui::RectTransform& Place(GameObject& go, engine::Vector2 size, engine::Vector2 at) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

gui::Text& Label(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at) {
  auto& go = GameObject::Create(name, &parent.transform());
  Place(go, box, at);
  auto& label = go.AddComponent<gui::Text>();
  label.fontSize = size;
  label.alignment = gui::TextAnchor::MiddleCenter;
  label.color = engine::Color::White();
  label.raycastTarget = false;
  return label;
}

// Holds a widget at its place below the canvas's top edge (`edge` 1) or above its bottom edge (0), so the
// heads-up display keeps to the screen's edges on every phone shape.
GameObject& Pinned(GameObject& widget, float edge) {
  auto* rect = widget.GetComponent<gui::RectTransform>();
  rect->anchorMin = {0.5f, edge};
  rect->anchorMax = {0.5f, edge};
  return widget;
}

template <class T>
T& Pinned(T& widget, float edge) {
  Pinned(widget.gameObject(), edge);
  return widget;
}

GameObject& Panel(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size, engine::Vector2 at) {
  auto& go = GameObject::Create(name, &parent.transform());
  Place(go, size, at);
  auto& image = go.AddComponent<gui::Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return go;
}

struct Hud {
  GameObject* eventSystem = nullptr;
  GameObject* canvas = nullptr;
  GameObject* targets = nullptr;
  CoreSceneCanvasController* canvasController = nullptr;
  RemainingMovesController* moves = nullptr;
  LevelStatusPanelController* movesPanel = nullptr;
  MedalRaceMessageController* medalBanner = nullptr;
  live_events::MedalRaceTicketCoreHudController* medalTickets = nullptr;
  CashCoreHudController* fashionCash = nullptr;
  board_view::BonusTimeHeadsUp bonusTime;
};

// The heads-up canvas over the top of the board: moves on the left, the level number in the middle, the
// goals on the right, the settings button in the corner.
Hud BuildHud() {
  Hud hud;
  hud.eventSystem = &GameObject::Create("EventSystem");
  hud.eventSystem->AddComponent<gui::EventSystem>();
  auto& canvas = GameObject::Create("CoreGameCanvas");
  canvas.AddComponent<gui::RectTransform>();
  canvas.AddComponent<gui::Canvas>();
  canvas.AddComponent<gui::CanvasScaler>();
  hud.canvas = &canvas;

  GameObject& movesPanel = Pinned(Panel(canvas, "MovesPanel", "panel", {300, 220}, {-360, -140}), 1.0f);
  Label(movesPanel, "Caption", 40, {300, 60}, {0, 60}).SetText("Moves");
  hud.moves = &movesPanel.AddComponent<RemainingMovesController>();
  hud.moves->remainingMovesText = &Label(movesPanel, "MovesText", 96, {300, 120}, {0, -30});
  hud.movesPanel = &movesPanel.AddComponent<LevelStatusPanelController>();
  hud.movesPanel->backgroundImage = movesPanel.GetComponent<gui::Image>();
  hud.movesPanel->movesCount = hud.moves->remainingMovesText;
  hud.movesPanel->hardLevelBackground = "button_orange";
  hud.movesPanel->superHardLevelBackground = "button_red";
  hud.movesPanel->hardMoveColor = {1.0f, 0.86f, 0.55f, 1.0f};
  hud.movesPanel->superHardMoveColor = {1.0f, 0.72f, 0.78f, 1.0f};

  // Tall enough for a level's three goals under the caption.
  GameObject& goalsPanel = Pinned(Panel(canvas, "GoalsPanel", "panel", {420, 300}, {300, -180}), 1.0f);
  Label(goalsPanel, "Caption", 40, {420, 60}, {0, 110}).SetText("Goals");
  // The goal counters line up under the caption, one per goal in the level's order.
  hud.targets = &GameObject::Create("TargetsContainer", &goalsPanel.transform());
  Place(*hud.targets, {420, 200}, {0, -30});
  auto& row = hud.targets->AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 10;
  row.childAlignment = gui::TextAnchor::MiddleCenter;

  // A won level's bonus time counts its coins where the goals were; the skip button waits at the bottom.
  GameObject& bonusCoins = Pinned(Panel(canvas, "BonusCoinsPanel", "panel", {420, 300}, {300, -180}), 1.0f);
  Label(bonusCoins, "Caption", 40, {420, 60}, {0, 110}).SetText("Bonus");
  GameObject& coinIcon = Panel(bonusCoins, "BonusCoinsIcon", "icon_coin", {110, 110}, {-100, -30});
  gui::Text& coinText = Label(bonusCoins, "BonusCoinsText", 72, {240, 120}, {60, -30});
  bonusCoins.SetActive(false);
  auto& skip = GameObject::Create("SkipButton", &canvas.transform());
  Pinned(Place(skip, {360, 120}, {0, 260}), 0.0f);
  skip.AddComponent<gui::Image>().sprite = "button_green";
  Label(skip, "Label", 48, {360, 120}, {0, 0}).SetText("Skip");
  hud.bonusTime.skipButton = &skip.AddComponent<gui::Button>();
  skip.SetActive(false);
  hud.bonusTime.movesCountTransform = &hud.moves->remainingMovesText->transform();
  hud.bonusTime.targetItems = &goalsPanel;
  hud.bonusTime.bonusCoins = &bonusCoins;
  hud.bonusTime.bonusCoinsText = &coinText;
  hud.bonusTime.bonusCoinsIcon = &coinIcon.transform();
  // The banner of a won level, clear until the win fades it in over the board.
  gui::Text& banner = Label(canvas, "LevelCompleteBanner", 110, {900, 200}, {0, 150});
  banner.SetText("Level complete!");
  banner.color = {1.0f, 0.86f, 0.3f, 0.0f};
  banner.gameObject().SetActive(false);
  hud.bonusTime.levelCompleteBanner = &banner;

  hud.canvasController = &canvas.AddComponent<CoreSceneCanvasController>();
  hud.canvasController->levelNumberText = &Pinned(Label(canvas, "LevelNumber", 56, {300, 80}, {0, -80}), 1.0f);
  auto& settings = GameObject::Create("SettingsButton", &canvas.transform());
  Pinned(Place(settings, {120, 120}, {-440, 80}), 0.0f);
  settings.AddComponent<gui::Image>().sprite = "button_orange";
  hud.canvasController->settingsButton = &settings.AddComponent<gui::Button>();
  Label(settings, "Label", 32, {120, 120}, {0, 0}).SetText("II");
  hud.canvasController->leftSideObjects.push_back(movesPanel.GetComponent<gui::RectTransform>());
  hud.canvasController->rightSideObjects.push_back(goalsPanel.GetComponent<gui::RectTransform>());
  hud.canvasController->rightSideObjects.push_back(bonusCoins.GetComponent<gui::RectTransform>());
  hud.canvasController->sideObjectsOffset = 6.0f;

  // The medal banner of medal-race levels drops in from above the screen; it blocks presses while it shows.
  auto& bannerRoot = GameObject::Create("MedalRaceMessage", &canvas.transform());
  Place(bannerRoot, {1080, 1920}, {0, 0});
  hud.medalBanner = &bannerRoot.AddComponent<MedalRaceMessageController>();
  auto& blocker = GameObject::Create("CloseBlocker", &bannerRoot.transform());
  Place(blocker, {1080, 1920}, {0, 0});
  blocker.AddComponent<gui::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
  hud.medalBanner->closeBlocker = &blocker;
  GameObject& message = Panel(bannerRoot, "Message", "panel", {640, 220}, {0, 1200});
  Label(message, "Caption", 44, {400, 80}, {-80, 0}).SetText("Medal race");
  const engine::Color medalColours[] = {
      {1.0f, 0.8f, 0.2f, 1.0f}, {0.78f, 0.8f, 0.84f, 1.0f}, {0.8f, 0.5f, 0.25f, 1.0f}, {0.55f, 0.6f, 0.7f, 1.0f}};
  GameObject** medals[] = {&hud.medalBanner->goldMedal, &hud.medalBanner->silverMedal,
                           &hud.medalBanner->bronzeMedal, &hud.medalBanner->forthMedal};
  for (int i = 0; i < 4; ++i) {
    GameObject& medal = Panel(message, "Medal", "circle", {140, 140}, {200, 0});
    medal.GetComponent<gui::Image>()->color = medalColours[i];
    *medals[i] = &medal;
  }
  hud.medalBanner->messageObject = &message;
  hud.medalBanner->startPos = {0.0f, 1200.0f, 0.0f};
  hud.medalBanner->endPos = {0.0f, 600.0f, 0.0f};
  hud.medalBanner->animationConfig = {0.5f, 0.3f, 0.0f, tween::Ease::OutBack};

  // Under the moves, the tickets a win of a medal-race level pays.
  GameObject& tickets = Pinned(Panel(canvas, "MedalRaceTickets", "panel_light", {220, 80}, {-360, -290}), 1.0f);
  Panel(tickets, "Ticket", "medal_race_ticket", {70, 52}, {-60, 0});
  hud.medalTickets = &tickets.AddComponent<live_events::MedalRaceTicketCoreHudController>();
  hud.medalTickets->ticketText = &Label(tickets, "Count", 44, {120, 70}, {40, 0});

  // In the same place (a medal-race level pays no fashion cash), the cash a win pays the fashion game; a tap
  // explains it under the badge.
  GameObject& cash = Pinned(Panel(canvas, "FashionCashBadge", "panel_light", {220, 80}, {-360, -290}), 1.0f);
  Panel(cash, "Icon", "sprites/cashIcon", {60, 60}, {-60, 0});
  hud.fashionCash = &cash.AddComponent<CashCoreHudController>();
  hud.fashionCash->cashAmount = &Label(cash, "Amount", 44, {120, 70}, {40, 0});
  hud.fashionCash->cashAmount->color = gui::widgets::Ink;  // dark on the light badge
  hud.fashionCash->button = &cash.AddComponent<gui::Button>();
  cash.GetComponent<gui::Image>()->raycastTarget = true;
  GameObject& hint = Panel(cash, "Popup", "panel", {420, 130}, {100, -115});
  hud.fashionCash->popup = &hint.AddComponent<gui::CanvasGroup>();
  hud.fashionCash->popupText = &Label(hint, "Text", 30, {380, 110}, {0, 0});
  hud.fashionCash->popupText->SetText("Win this level to earn this cash for the fashion house.");
  return hud;
}

// The board is framed in the band of the screen that the heads-up display leaves free: under its top panels
// and over its bottom buttons, a little apart from both.
constexpr float BoardMargin = 0.6f;
constexpr float BandGapPixels = 12.0f;

// Laid out by hand, from the widgets' own places: the canvas is laid out only once its first frame has run.
void SetBoardBand(board_view::CameraController& cameraController, const GameObject& canvas) {
  const float screenHeight = static_cast<float>(std::max(engine::Screen::Height(), 1));
  const auto* root = canvas.GetComponent<gui::Canvas>();
  const float scale = root != nullptr ? root->EffectiveScaleFactor() : 1.0f;
  float bottom = 0.0f;
  float top = screenHeight;
  // Each widget's edge says which side of the board it is on; the centred ones lie over it.
  auto take = [&](const GameObject& object) {
    const auto* rect = object.GetComponent<gui::RectTransform>();
    if (rect == nullptr || !object.ActiveSelf() || rect->anchorMin.y != rect->anchorMax.y) return;
    const float low = rect->anchoredPosition.y - rect->pivot.y * rect->sizeDelta.y;
    const float high = low + rect->sizeDelta.y;
    if (rect->anchorMin.y == 1.0f) top = std::min(top, screenHeight + low * scale - BandGapPixels);
    if (rect->anchorMin.y == 0.0f) bottom = std::max(bottom, high * scale + BandGapPixels);
  };
  for (const engine::Transform* child : canvas.transform().Children()) {
    take(child->gameObject());
    // The booster bar stretches over the canvas; its buttons keep to the bottom edge.
    const auto* rect = child->gameObject().GetComponent<gui::RectTransform>();
    if (rect != nullptr && rect->anchorMin == engine::Vector2{0.0f, 0.0f} && rect->anchorMax == engine::Vector2{1.0f, 1.0f})
      for (const engine::Transform* part : child->Children()) take(part->gameObject());
  }
  if (top <= bottom) {
    bottom = 0.0f;
    top = screenHeight;
  }
  cameraController.ViewBandBottom = bottom / screenHeight;
  cameraController.ViewBandTop = top / screenHeight;
}

// Pieces draw only inside the board's cells: refills falling in from above the top row, and art larger
// than its cells, never draw over the frame or the heads-up display. Pieces flying to the goals change to
// a layer of their own first, so they are not cut.
void MaskBoard(GameObject& owner, const board::SlotContainer& slots, const std::string& piecesLayer) {
  engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (board::Slot* slot : slots.GetAllSlots()) {
    low = {std::min(low.x, slot->Position.x), std::min(low.y, slot->Position.y)};
    high = {std::max(high.x, slot->Position.x), std::max(high.y, slot->Position.y)};
  }
  if (low.x > high.x) return;
  auto& object = GameObject::Create("BoardMask", &owner.transform());
  object.transform().SetPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f});
  auto& mask = object.AddComponent<engine::SpriteMask>();
  // Slot positions are cell centres: a cell reaches half a unit past them on every side.
  mask.size = {high.x - low.x + 1.0f, high.y - low.y + 1.0f};
  mask.sortingLayers = {piecesLayer};
}

void FrameBoard(board_view::CameraController& cameraController, const board::SlotContainer& slots) {
  engine::Camera& camera = *cameraController.Camera;
  engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  // The whole board, every region of it: the frame goes round all of them.
  for (board::Slot* slot : slots.GetAllSlots()) {
    low = {std::min(low.x, slot->Position.x), std::min(low.y, slot->Position.y)};
    high = {std::max(high.x, slot->Position.x), std::max(high.y, slot->Position.y)};
  }
  if (low.x > high.x) low = high = {0.0f, 0.0f};
  const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
  const float band = std::max(cameraController.ViewBandTop - cameraController.ViewBandBottom, 0.01f);
  // Slot positions are cell centres: a cell reaches half a unit past them on every side.
  const float width = high.x - low.x + 1.0f + BoardMargin, height = high.y - low.y + 1.0f + BoardMargin;
  camera.orthographicSize = std::max(width / (2.0f * aspect), height / (2.0f * band));
  camera.transform().SetPosition(
      {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f - cameraController.BandOffset(), -10.0f});
  cameraController.HasBoardBounds = true;
  cameraController.BoardBottom = low.y - 0.5f * (1.0f + BoardMargin);
  cameraController.BoardTop = high.y + 0.5f * (1.0f + BoardMargin);
}

}  // namespace

di::Context& CoreGameScene::Build(di::Context& application) {
  auto& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  const Hud hud = BuildHud();

  auto& sceneObject = GameObject::Create("SceneContext");
  auto& owner = sceneObject.AddComponent<CoreGameSceneContext>();
  auto& dispatcher = sceneObject.AddComponent<dispatch::Dispatcher>();
  auto& manager = GameObject::Create("GameplayManager").AddComponent<board::GameplayManager>();
  auto& effects = GameObject::Create("Effects");
  const engine::Ref<GameObject> made[] = {&cameraObject, hud.eventSystem, hud.canvas, &sceneObject,
                                          &manager.gameObject(), &effects};
  // Declared before the objects are stopped on a failure: they stop while the services they hold still exist.
  std::unique_ptr<di::Context> context;
  try {
    owner.configs = std::make_unique<BoardConfigs>();
    owner.configs->bonusTimeHeadsUp = hud.bonusTime;
    board_view::BoardViewTemplates::Register(owner.configs->prefabs, application.Container().Resolve<board::Items>());
    context = std::make_unique<di::Context>(&application);
    owner.hookup = std::make_unique<GameplayManagerHookup>();
    owner.hookup->container = &context->Container();
    owner.hookup->manager = &manager;
    context->AddInstaller<DispatcherInstaller>(std::ref(dispatcher));
    context->AddInstaller<board::GameConfigInstaller>(&owner.configs->game);
    context->AddInstaller<board::CoreGamePrefabsInstaller>(&owner.configs->prefabs);
    context->AddInstaller<SceneObjectsInstaller>(&manager, owner.hookup.get(), hud.canvasController,
                                                 &owner.configs->bonusTimeHeadsUp);
    context->AddInstaller<LevelInstaller>();
    context->AddInstaller<level::GameplayInstaller>(&effects.transform());
    context->AddInstaller<board_view::BoardInstaller>();
    context->AddInstaller<CoreSceneInstaller>(&hud.canvas->transform(), &hud.targets->transform());
    // Last: its start builds the level and moves the flow on, over everything bound before it.
    context->AddInstaller<CoreGameInstaller>();
    context->Start();
    di::DiContainer& container = context->Container();
    auto& cameraController = container.Resolve<board_view::CameraController>();
    cameraController.Camera = &camera;
    SetBoardBand(cameraController, *hud.canvas);
    FrameBoard(cameraController, container.Resolve<board::SlotContainer>());
    MaskBoard(sceneObject, container.Resolve<board::SlotContainer>(),
              container.Resolve<board::GeneralConfig>().entitiesSortingLayer.Name);
    container.Inject(*hud.moves);
    container.Inject(*hud.canvasController);
    container.Inject(*hud.movesPanel);
    container.Inject(*hud.medalBanner);
    container.Inject(*hud.medalTickets);
    container.Inject(*hud.fashionCash);
    // Application-wide code (the cheat panel) reaches the level's stopping system and records through it;
    // it goes with the scene's objects.
    container.Inject(sceneObject.AddComponent<board::CoreGameDependencyResolver>());
    const auto difficulty = static_cast<app::LevelDifficulty>(container.Resolve<board::LevelModel>().difficulty);
    hud.medalTickets->Setup(difficulty);
    hud.fashionCash->Setup(difficulty);
    owner.context = std::move(context);
    owner.clients = {hud.canvas, &manager.gameObject(), &effects};
    return *owner.context;
  } catch (...) {
    // A level that cannot be built leaves nothing behind: the objects made for it would otherwise run their
    // frames against a context that was never finished (the board's manager stepping records that are gone).
    for (const engine::Ref<GameObject>& object : made)
      if (GameObject* alive = object.Get()) {
        alive->SetActive(false);
        engine::Destroy(*alive);
      }
    owner.context.reset();
    context.reset();
    throw;
  }
}

di::Context* CoreGameScene::Running() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  auto* owner = engine::Engine::Current().FindObjectOfType<CoreGameSceneContext>();
  return owner != nullptr ? owner->context.get() : nullptr;
}

void CoreGameScene::End() {
  if (!engine::Engine::HasCurrent()) return;
  auto* owner = engine::Engine::Current().FindObjectOfType<CoreGameSceneContext>();
  if (owner == nullptr || !owner->context) return;
  owner->StopClients();
  std::unique_ptr<di::Context> context = std::move(owner->context);
  std::unique_ptr<BoardConfigs> configs = std::move(owner->configs);
  context->Dispose();
  context.reset();
}

void CoreGameScene::EndRetired() {
  // Latest first: a later context never has an earlier one as its parent, but end them as they were made.
  auto& retired = CoreGameSceneContext::Retired();
  while (!retired.empty()) {
    retired.back().context->Dispose();
    retired.pop_back();
  }
}

void CoreGameScene::Register(std::function<di::Context*()> application) {
  // By the time a scene has loaded, the one before it is gone with all its objects.
  engine::Engine::Current().Scenes().sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { EndRetired(); });
  engine::Engine::Current().Scenes().RegisterScene(SceneName, [application](engine::Scene&) {
    di::Context* context = application();
    if (context == nullptr) return;
    try {
      Build(*context);
    } catch (const std::exception& e) {
      // Nothing of the level was spent yet: the player goes back to the map with their lives, and the map says
      // why (the loader's reason names the file and the field).
      core::Log::Error(std::string("[CoreGame]: the level could not be built: ") + e.what());
      if (auto* owner = engine::Engine::Current().FindObjectOfType<CoreGameSceneContext>()) owner->context.reset();
      if (auto* meta = context->Container().TryResolve<app::CoreMetaData>())
        meta->MapMessage = std::string("The level could not be played: ") + e.what();
      context->Container().Resolve<app::IGameStateManager>().ChangeState(app::GameState::Map);
    }
  });
}

}  // namespace tilvane::level
