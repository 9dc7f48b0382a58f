/*
 * Runs the program from its command line to its exit status. RunGame checks the options, claims
 * the data folder and opens the saved preferences; a Loop then builds the engine, wires commands
 * and state sections into the ScriptDriver, steps frames until something ends the run and takes
 * the game down in order. The free functions before Loop report on the live map scene or act on
 * it, looking its services up afresh at each call. Sections and commands reach Run's root and
 * mapScene by reference and must cope with either being null, because both appear only once
 * MainWorld loads and the map context is replaced with the scenes.
 */
#include "driver/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <thread>

#include "app/composition/GameRoot.h"
#include "app/config/MapObjectsContainer.h"
#include "app/services/GameState.h"
#include "app/services/IServerSession.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "driver/BoardScene.h"
#include "driver/CommandLine.h"
#include "driver/DebugCommands.h"
#include "driver/DirectMessageDriver.h"
#include "driver/SocialDriver.h"
#include "economy/shop/ResourceManager.h"
#include "driver/LevelSceneDriver.h"
#include "driver/LuckyWheelDriver.h"
#include "driver/FashionDriver.h"
#include "driver/MiniGameDriver.h"
#include "side_games/fashion/scene/FashionGameScene.h"
#include "side_games/pin_puzzle/scene/MiniGameScene.h"
#include "driver/PlaceholderScenes.h"
#include "driver/ScriptDriver.h"
#include "driver/ScriptSource.h"
#include "driver/MedalRaceDriver.h"
#include "driver/PrizeInBoxDriver.h"
#include "driver/MissionLeagueDriver.h"
#include "driver/RivalEventsDriver.h"
#include "driver/SeasonPassDriver.h"
#include "driver/SmallEventDriver.h"
#include "driver/OfferDriver.h"
#include "platform/services/LocalNotificationService.h"
#include "driver/SettingsDriver.h"
#include "driver/ShopDriver.h"
#include "driver/InboxDriver.h"
#include "driver/TeamChatDriver.h"
#include "driver/TeamDriver.h"
#include "driver/TaskListDriver.h"
#include "driver/UIKitDriver.h"
#include "level_scene/scene/CoreGameScene.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/PopupHandler.h"
#include "meta/flow/PopupHandlerLookup.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/characters/NewCharacterAnimationController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectLook.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/SquidGameManager.h"
#include "storage/MedalRaceData.h"
#include "storage/NLData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"
#include "storage/ResourcesData.h"
#include <nlohmann/json.hpp>
#include "platform/audio/AudioOutput.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/PlayerPrefsStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/SdlRenderer.h"

namespace tilvane::driver {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The process's exit statuses, for whatever started it. 1 covers an exception, a game that could
// not start and a final screenshot that could not be written; 2 is given before any engine exists,
// for bad options, a board level that cannot be opened or a script file that cannot be read.
constexpr int kExitDone = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFolderInUse = 3;

// The map scene's context, made afresh on every visit of the map: its installer enters the splash on the
// run's first visit and the idle map otherwise, and builds the heads-up display with its play button.
std::unique_ptr<di::Context> StartMapScene(app::GameRoot& root) {
  // The new context keeps the address of the root's context, so the root has to outlive it. Run
  // holds to that by resetting the map scene before the root.
  auto scene = std::make_unique<di::Context>(&root.RootContext());
  scene->AddInstaller<meta::MetaSceneInstaller>();
  scene->Start();
  return scene;
}

// The heads-up display as the player sees it: each bar's text, the buttons shown (by object name), and
// whether the side icons are slid out.
nlohmann::json HudState(di::Context& scene) {
  // The whole section is null while the display or its data is not there, which lets a script tell
  // "no display yet" from a display whose bars are hidden.
  auto* hud = scene.Container().TryResolve<meta::MapHud>();
  auto* data = scene.Container().TryResolve<meta::MetaSceneData>();
  engine::GameObject* root = hud ? hud->Root() : nullptr;
  if (root == nullptr || data == nullptr) return nullptr;
  // Gives null for a path that is not in the display, for an object hidden by itself or by a
  // parent, and for one without a text. A hidden label's leftover text is therefore never reported
  // as if the player could read it.
  auto text = [root](const char* path) -> nlohmann::json {
    engine::Transform* found = root->transform().Find(path);
    if (found == nullptr || !found->gameObject().ActiveInHierarchy()) return nullptr;
    auto* label = found->gameObject().GetComponent<gui::Text>();
    return label ? nlohmann::json(label->GetText()) : nlohmann::json(nullptr);
  };
  // The paths are object names below the display's root. Renaming an object there raises no error
  // here: its entry just turns null, so the two have to change together.
  nlohmann::json bars = {{"stars", text("StarBar/Amount")},
                         {"coins", text("CoinBar/Amount")},
                         {"lives", text("LifeBar/Icon/Quantity")},
                         {"lifeTime", text("LifeBar/ChargeTime")},
                         {"infiniteLifeTime", text("LifeBar/InfiniteTime")},
                         {"infiniteLifeHours", text("LifeBar/InfiniteHours")},
                         {"lifeFull", text("LifeBar/Full")},
                         {"collectible", text("CollectiveItemBar/Amount")},
                         {"level", text("PlayButton/LevelNumber")},
                         {"video", text("VideoButton/RemainingTime")}};
  nlohmann::json buttons = nlohmann::json::array();
  // Only the paths listed here can be reported, in this order, whatever order they have on screen.
  // A new button has to be added to the list before scripts can see it.
  for (const char* path : {"PlayButton", "TaskListButton", "VideoButton", "SpecialOfferButton", "DoubleOfferButton",
                           "DecorativeDoubleOfferButton", "UpdateButtonHolder", "InboxButton", "ReferralButton",
                           "WardrobeButton", "CollectiveItemBar"}) {
    engine::Transform* found = root->transform().Find(path);
    if (found != nullptr && found->gameObject().ActiveInHierarchy()) buttons.push_back(path);
  }
  return {{"bars", bars}, {"buttons", buttons}, {"iconsOut", data->AreHudIconsOut}};
}

// The story's progress as the map shows it: the tasks offered with the stars of the part due, the last task
// done in order, and the tasks done out of order or half done.
nlohmann::json TasksState(di::Context& scene) {
  auto* manager = scene.Container().TryResolve<meta::MetaTaskManager>();
  auto* data = scene.Container().TryResolve<meta::TaskData>();
  if (manager == nullptr || data == nullptr) return nullptr;
  // A task is marked affordable when the stars cover the part due: its card's button takes presses.
  const int balance = manager->GetRelatedResourceCount();
  nlohmann::json current = nlohmann::json::array();
  for (const meta::TaskModel* model : data->CurrentTasks) {
    if (model->hideInTaskList) continue;  // a story the map plays by itself, never offered
    // A half-done task of two parts is due its second part's stars. With parts of 2 and 3 stars
    // and a balance of 2, the task reads stars 2, affordable true at first; once the first part is
    // done it reads stars 3, secondPart true, and is affordable only from a balance of 3.
    const bool second = model->isDoublePart && manager->IsTaskIncomplete(model->number);
    const int stars = second ? model->secondPart.stars : model->firstPart.stars;
    current.push_back({{"number", model->number}, {"stars", stars}, {"secondPart", second}, {"affordable", balance >= stars}});
  }
  // Not filtered by hideInTaskList as the list above is, so a number can stand here without a
  // matching entry in "current".
  nlohmann::json fresh = nlohmann::json::array();
  for (const meta::TaskModel* model : data->NewTasks) fresh.push_back(model->number);
  return {{"current", current},
          {"new", fresh},
          {"lastDone", manager->GetLastDoneTaskNumber()},
          {"outOfOrder", manager->GetOutOfOrderDoneTasks()},
          {"incomplete", manager->GetInCompleteDoublePartTasks()}};
}

// The objects of the default cohort's maps as saved progress makes them look: "Before", "After",
// "Variation_<n>", "Extra:<id>" or none, and whether their colliders are on.
nlohmann::json MapObjectsState(di::Context& scene) {
  auto& c = scene.Container();
  auto* maps = c.TryResolve<app::MapObjectsContainer>();
  auto* manager = c.TryResolve<meta::MetaTaskManager>();
  auto* data = c.TryResolve<meta::TaskData>();
  auto* extras = c.TryResolve<meta::MapObjectsManager>();
  auto* prefs = c.TryResolve<storage::PlayerPrefsManager>();
  const app::MapCohort* cohort = maps != nullptr ? maps->GetDefaultCohort() : nullptr;
  // All or nothing: with one of these services or the default cohort absent, no look could be
  // worked out in full, so the section is null and not a partial list.
  if (cohort == nullptr || manager == nullptr || data == nullptr || extras == nullptr || prefs == nullptr) return nullptr;
  // The progress borrows the manager's two lists by address. It is good for this call only and
  // must not be kept past it.
  const meta::TaskProgress progress{manager->GetLastDoneTaskNumber(), &manager->GetOutOfOrderDoneTasks(),
                                    &manager->GetInCompleteDoublePartTasks()};
  nlohmann::json objects = nlohmann::json::array();
  for (const app::MapConfig& map : cohort->maps)
    for (const app::MapObjectData& object : map.objects) {
      // An object that no task mentions is missing from the lookup, and then counts as not
      // transformed for both the first and the second part.
      const auto related = data->ObjectNameToRelatedTasks.find(object.name);
      const bool done = related != data->ObjectNameToRelatedTasks.end() &&
                        meta::MapObjectHelper::IsFirstObjectTransformationDone(related->second, progress);
      const bool second = related != data->ObjectNameToRelatedTasks.end() &&
                          meta::MapObjectHelper::IsSecondObjectTransformationDone(related->second, progress, true);
      // An object that follows its parent's variations has no choice saved under its own name.
      // Looking it up by the parent's name makes it change together with the parent; other types
      // use their own name.
      const std::string& variationOwner =
          object.transformationType == app::TransformationType::RenovateWithRelatedVariations
              ? object.variationalParentObjectName
              : object.name;
      const meta::ObjectLook look = meta::ObjectLook::For(object.name, object.transformationType, meta::ObjectType::Default,
                                                          done, second, prefs->MetaGameData->GetObjectVariation(variationOwner));
      nlohmann::json shown = nullptr;
      // The extra variation is asked for first because it replaces the ordinary look, but only on
      // an object already done; until then the object is reported by its saved look. When no
      // branch fits, the look stays null.
      if (done && extras->IsObjectInExtraVariationMode(object.name)) {
        shown = "Extra:" + extras->GetObjectExtraVariationId(object.name).value_or("");
      } else if (look.shown == meta::ObjectChildType::Before) {
        shown = "Before";
      } else if (look.shown == meta::ObjectChildType::After) {
        shown = "After";
      } else if (look.shown == meta::ObjectChildType::AfterVariations) {
        // Variations are counted from 0 in the look and from 1 in the reported name: index 0 gives
        // "Variation_1" and index 2 gives "Variation_3".
        shown = "Variation_" + std::to_string(look.variationIndex + 1);
      }
      objects.push_back({{"name", object.name},
                         {"type", static_cast<int>(object.transformationType)},
                         {"look", shown},
                         {"colliders", look.collidersActive}});
    }
  return objects;
}

// Without a map manager the answer is 0, the same number an index of 0 gives, so this value alone
// does not show that a map is up.
int ActiveMapIndex(di::Context& scene) {
  auto* maps = scene.Container().TryResolve<meta::MapManager>();
  return maps ? maps->CurrentMapIndex() : 0;
}

// Where each of the map's characters stands and what it plays.
nlohmann::json CharactersState(di::Context& scene) {
  // Starts as an empty list and is returned so when the map has no characters manager, unlike the
  // sections that answer null; a script can loop over it without a check.
  nlohmann::json characters = nlohmann::json::array();
  auto* manager = scene.Container().TryResolve<meta::CharactersManager>();
  if (!manager) return characters;
  for (const auto& [type, facade] : manager->Characters()) {
    const engine::Vector3 at = facade->transform().Position();
    const auto* animation = facade->newCharacterAnimationController;
    // A character without an animation controller still gets an entry, with animation 0 and an
    // empty clip, so its position is not lost.
    characters.push_back(
        {{"type", static_cast<int>(type)},
         {"name", app::CharacterTypeName(type)},
         {"position", {{"x", at.x}, {"y", at.y}, {"z", at.z}}},
         {"animation", animation ? static_cast<int>(animation->CurrentAnimation()) : 0},
         {"clip", animation ? animation->CurrentClip() : std::string()}});
  }
  return characters;
}

// The map camera: where it looks, how far it is zoomed, whether scripts hold it.
nlohmann::json CameraState(di::Context& scene) {
  // Needs both the motion controller from the scene's container and the engine's main camera. The
  // camera is not tied to this scene's container, so either one can be absent while the other is
  // there.
  auto* motion = scene.Container().TryResolve<meta::CameraMotionController>();
  engine::Camera* camera = engine::Camera::Main();
  if (!motion || !camera) return nullptr;
  const engine::Vector3 at = camera->transform().Position();
  // The zoom is the camera's orthographic size: a smaller number means less of the map in view,
  // that is, closer in.
  return {{"position", {{"x", at.x}, {"y", at.y}}},
          {"zoom", camera->orthographicSize},
          {"lock", motion->IsLocked()}};
}

// The table is indexed by the enum's own number, so the names must stay in the order of
// TaskStepType with no gaps. It holds 21 names for 0 to 20: 3 gives "Delay", 20 gives "OpenUrl"
// and 21 gives "Unknown". A step type added in the middle of the enum would shift each name after
// it unless it is added at the same place here.
const char* TaskStepTypeName(meta::TaskStepType type) {
  static constexpr const char* names[] = {
      "None", "CameraSetup", "BlackScreen", "Delay", "ShowTaskCard", "ObjectTransformation", "Dialog",
      "CharacterPlacement", "CharacterMovement", "CharacterAnimation", "CharacterComment", "NamePopup",
      "CharacterUnplacement", "CharacterRotation", "CatNamePopup", "SoundEffect", "Instagram", "NewDay",
      "MapAreaUnlock", "SwitchMap", "OpenUrl"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "Unknown";
}

// The task script playing now: which task and part, the step on screen, and the fast-forward.
nlohmann::json TaskStepState(di::Context& scene) {
  auto* data = scene.Container().TryResolve<meta::TaskData>();
  if (data == nullptr) return nullptr;
  // The three controllers are looked up in the engine's objects, not in the container, and each
  // may not exist yet or may be gone. A missing one reads as false, so "button": false means
  // either not there or not taking presses.
  const auto* button = engine::Engine::Current().FindObjectOfType<meta::FastForwardButtonController>();
  const auto* overlay = engine::Engine::Current().FindObjectOfType<meta::FastForwardOverlayController>();
  const auto* sound = engine::Engine::Current().FindObjectOfType<meta::FastForwardAudioController>();
  const nlohmann::json fastForward = {{"on", data->IsInFastForward()},
                                      {"paused", data->IsFastForwardPaused()},
                                      {"button", button != nullptr && button->Clickable()},
                                      {"overlay", overlay != nullptr && overlay->OverlayShown()},
                                      {"sound", sound != nullptr && sound->Playing()}};
  // Between tasks the fast-forward flags are still reported, with "task" null. Returning here also
  // keeps the lines below from reading a model or part that is not set.
  if (data->TaskModel == nullptr || data->TaskPart == nullptr) return {{"task", nullptr}, {"fastForward", fastForward}};
  const meta::TaskStep* step = data->TaskStep;
  // A task can be set with no step on screen; it is then reported as type 0, "None", while the
  // index and the count still come from the task.
  const meta::TaskStepType type = step ? step->type : meta::TaskStepType::None;
  return {{"task", data->TaskModel->number},
          {"part", data->IsSecondPart ? 2 : 1},
          {"stepIndex", data->CurrentStepIndex},
          {"stepCount", data->TaskPart->steps.size()},
          {"type", static_cast<int>(type)},
          {"typeName", TaskStepTypeName(type)},
          {"fastForward", fastForward}};
}

// The map tutorial running now and what its overlay shows: the hole, the arrows, the text, the hand and
// whether a tap anywhere goes on.
nlohmann::json TutorialState(di::Context& scene) {
  auto* manager = scene.Container().TryResolve<meta::TutorialManager>();
  if (manager == nullptr) return nullptr;
  // An empty name means that no tutorial runs and is passed on as null. "isInTutorial" is asked of
  // the manager separately and not derived from the name.
  nlohmann::json state = {{"running", manager->RunningTutorialName().empty() ? nlohmann::json(nullptr)
                                                                              : nlohmann::json(manager->RunningTutorialName())},
                          {"isInTutorial", manager->IsInTutorial()}};
  auto* overlay = engine::Engine::Current().FindObjectOfType<meta::flow::tutorials::TutorialCanvasController>();
  if (overlay == nullptr) {
    state["overlay"] = nullptr;
    return state;
  }
  nlohmann::json hole = nullptr;
  // The hole is described only while it is switched on and its rectangle exists; otherwise it
  // stays null, so a script does not aim at the place of an earlier hole.
  if (overlay->IsTargetedBlurOverlayOn() && overlay->targetedBlurOverlay != nullptr) {
    const gui::RectTransform& rect = *overlay->targetedBlurOverlay;
    hole = {{"x", rect.anchoredPosition.x}, {"y", rect.anchoredPosition.y}, {"width", rect.sizeDelta.x},
            {"height", rect.sizeDelta.y}, {"following", overlay->IsFollowingTarget()}};
  }
  nlohmann::json arrows = nlohmann::json::array();
  // The overlay numbers its arrows from 1 to 4. Hidden ones are skipped, so the position in the
  // list does not identify an arrow: with only arrow 3 shown, the list has one entry, with "index"
  // 3.
  for (int index = 1; index <= 4; ++index) {
    const gui::RectTransform& arrow = overlay->GetArrow(index);
    if (!arrow.gameObject().ActiveSelf()) continue;
    arrows.push_back({{"index", index}, {"x", arrow.anchoredPosition.x}, {"y", arrow.anchoredPosition.y},
                      {"angle", arrow.transform().LocalRotation()}});
  }
  // This and the arrows look at the object's own switch, not its parents', so they tell what the
  // tutorial turned on even under a hidden parent.
  const bool textShown = overlay->textPanelTransform != nullptr && overlay->textPanelTransform->gameObject().ActiveSelf();
  state["overlay"] = {{"blur", overlay->IsBlurOverlayOn()},
                      {"hole", hole},
                      {"arrows", arrows},
                      {"text", textShown ? nlohmann::json(overlay->TextKey()) : nlohmann::json(nullptr)},
                      {"hand", overlay->HandAnimation().empty() ? nlohmann::json(nullptr) : nlohmann::json(overlay->HandAnimation())},
                      {"screenTap", overlay->IsScreenTapArmed()}};
  return state;
}

// The map item preview: whether one runs and how many of its objects are still loading.
nlohmann::json PreviewState(di::Context& scene) {
  auto* preview = scene.Container().TryResolve<meta::MapItemPreviewManager>();
  if (preview == nullptr) return nullptr;
  return {{"running", preview->IsPreviewing()}, {"loadingCount", preview->LoadingCount()}};
}

// Previews the decorations of story tasks as an offer would: {"cmd":"preview","tasks":[7,8],"blink":7}.
std::optional<std::string> StartPreview(di::Context& scene, const nlohmann::json& command) {
  // Returns the reason for a refusal, or nothing once the preview has been started. All the
  // numbers are checked before that: with tasks [7, -1], task 7 is found, -1 is refused and no
  // preview begins.
  auto* preview = scene.Container().TryResolve<meta::MapItemPreviewManager>();
  auto* tasks = scene.Container().TryResolve<meta::MetaTaskManager>();
  if (preview == nullptr || tasks == nullptr) return "the map has no item preview";
  const auto numbers = command.find("tasks");
  if (numbers == command.end() || !numbers->is_array() || numbers->empty())
    return "\"preview\" needs a list of task numbers in \"tasks\"";
  std::vector<const meta::TaskModel*> models;
  for (const nlohmann::json& number : *numbers) {
    // The range is checked on the 64-bit value, before it is narrowed to int. Without this,
    // 4294967303 (2^32 + 7) would be cut to 7 and preview another task than the one written.
    if (!number.is_number_integer() || number.get<std::int64_t>() < 0 ||
        number.get<std::int64_t>() > std::numeric_limits<int>::max())
      return "there is no task " + number.dump();
    const meta::TaskModel* model = tasks->GetTask(number.get<int>(), meta::TaskContext::MetaGameStory);
    if (model == nullptr) return "there is no task " + number.dump();
    models.push_back(model);
  }
  std::optional<int> blink;
  // The blinking task only has to exist; it is not required to be among "tasks". When the field is
  // left out, the plain preview below is used.
  if (const auto found = command.find("blink"); found != command.end()) {
    if (!found->is_number_integer() || found->get<std::int64_t>() < 0 ||
        found->get<std::int64_t>() > std::numeric_limits<int>::max() ||
        tasks->GetTask(found->get<int>(), meta::TaskContext::MetaGameStory) == nullptr)
      return "there is no task " + found->dump() + " to blink";
    blink = found->get<int>();
  }
  const std::string title = command.value("title", std::string("Preview"));
  const std::string description = command.value("description", std::string());
  if (blink) preview->PreviewWithBlink(models, title, description, {}, blink, 3.2f);
  else preview->Preview(models, title, description, {});
  return std::nullopt;
}

// The fast-forward button of a playing task: a tap when it is shown, else what its tap does (the button grows
// in a frame after the task starts).
std::optional<std::string> StartFastForward(di::Context& scene) {
  auto* data = scene.Container().TryResolve<meta::TaskData>();
  auto* player = scene.Container().TryResolve<meta::TaskStepManager>();
  if (data == nullptr || player == nullptr || data->TaskModel == nullptr) return "no task is playing";
  // Tested before either way of starting, so a task on this list cannot be fast-forwarded through
  // the direct call just because its button is hidden. With no configs bound, no task is held back
  // here.
  if (const auto* configs = scene.Container().TryResolve<meta::TaskConfigs>()) {
    const auto& disabled = configs->fastForwardDisabledTaskNumbers;
    if (std::find(disabled.begin(), disabled.end(), data->TaskModel->number) != disabled.end())
      return "task " + std::to_string(data->TaskModel->number) + " offers no fast-forward";
  }
  // A button that takes presses is clicked, so that the button's own handling runs as for a
  // player. Otherwise the step manager is called directly, and a script need not wait for the
  // button to appear.
  if (auto* button = engine::Engine::Current().FindObjectOfType<meta::FastForwardButtonController>();
      button != nullptr && button->Clickable()) {
    button->OnClick();
    return std::nullopt;
  }
  player->StartFastForward();
  return std::nullopt;
}

// What the map last chose to show by itself: the handler's class, whether it is an action or a popup, and
// its priority; null before the first choice of the visit.
nlohmann::json AutomaticChoiceState(di::Context& scene) {
  auto* manager = scene.Container().TryResolve<meta::AutomaticActionManager>();
  if (manager == nullptr || !manager->LastChoice()) return nullptr;
  const meta::AutomaticActionManager::Choice& choice = *manager->LastChoice();
  return {{"type", choice.type}, {"kind", choice.isAction ? "action" : "popup"}, {"priority", choice.priority}};
}

// The scripted driver's view of the map: its state, and what the popup queue shows and holds.
nlohmann::json MapState(di::Context& scene) {
  // Resolved as references, with no null answer: a map scene is expected to have both bound. The
  // parts that may be absent are left to the helpers called below, which give null for themselves.
  auto& states = scene.Container().Resolve<meta::MetaGameStateManager>();
  auto& popups = scene.Container().Resolve<meta::PopupManager>();
  nlohmann::json queue = nlohmann::json::array();
  for (const auto& [handler, isAutomatic] : popups.QueuedPopups()) {
    // typeid on the dereferenced handler gives the class it really is and not the base it is
    // queued as; on the pointer itself every entry would read the same.
    queue.push_back({{"handler", di::TypeName(typeid(*handler))}, {"automatic", isAutomatic}});
  }
  meta::PopupHandler* current = popups.GetCurrentPopup();
  return {{"state", std::string(meta::ToString(states.CurrentState()))},
          {"previousState", std::string(meta::ToString(states.PreviousState()))},
          {"handler", current ? nlohmann::json(di::TypeName(typeid(*current))) : nlohmann::json(nullptr)},
          {"queue", queue},
          {"tasks", TasksState(scene)},
          {"mapObjects", MapObjectsState(scene)},
          {"activeMapIndex", ActiveMapIndex(scene)},
          {"hud", HudState(scene)},
          {"automatic", AutomaticChoiceState(scene)}};
}

// One run of the game. It keeps the options by reference, so they must outlive it, and it owns the
// renderers as members, so they outlive the engine that is a local of Run. A non-null _window is
// what makes a run windowed: it decides who owns time, where frames are drawn and whether audio is
// on.
class Loop {
 public:
  explicit Loop(const Options& options) : _options(options) {}

  int Run() {
    // Declared first, so on any way out of Run it is destroyed after the other locals, several of
    // which hold a reference to it.
    engine::Engine engine;
    SetUpRenderer(engine);
    ScriptDriver driver(engine, std::cout);
    std::unique_ptr<ScriptSource> script;
    if (_options.script) script = std::make_unique<ScriptSource>(*_options.script);

    // The start-up screen loads the map; the application-wide context is built when the map scene first
    // starts, and on that first visit the map's splash runs its actions. Both go before the engine.
    RegisterPlaceholderScenes();
    app::GameRoot::RegisterTemplates();
    app::RegisterShellTemplates();
    std::unique_ptr<app::GameRoot> root;
    // The root does not exist yet at this point. The helpers get a function that reads the
    // variable when it is called, so they see the root once it is built and null before and after.
    AddLevelScene(driver, [&root]() { return root.get(); });
    AddMiniGameScene(driver, [&root]() { return root.get(); });
    AddLuckyWheel(driver, [&root]() { return root.get(); });
    AddFashionScene(driver, [&root]() { return root.get(); });
    DirectMessageDriver directMessages(driver, [&root]() { return root.get(); });
    AddSocialCommands(driver, [&root]() { return root.get(); });
    AddDebugCommands(driver);
    // Declared after the root on purpose: locals are destroyed in reverse order, so if an
    // exception leaves Run the map's context still goes before the root context it points to.
    std::unique_ptr<di::Context> mapScene;
    std::string startError;
    engine.Scenes().sceneLoaded.Add([&](engine::Scene& scene, engine::LoadSceneMode) {
      // The map's objects end with the map: leaving the Map game state loads another scene.
      mapScene.reset();
      if (scene.Name() != "MainWorld") return;
      try {
        // Built on the first load of MainWorld and kept for later ones. The variable is set only
        // after Start has returned, so a start that throws leaves no half-started root behind, and
        // code asking for the root during Start still gets null.
        if (!root) {
          auto made = std::make_unique<app::GameRoot>(engine, _options.server);
          made->Start();
          root = std::move(made);
          directMessages.Attach(*root);
        }
        mapScene = StartMapScene(*root);
      } catch (const std::exception& e) {
        // Kept as text so that the exception does not pass through the engine's scene loading. The
        // frame loop throws it again once the frame is over.
        startError = e.what();
      }
    });
    // With --board a level's board is played alone, in place of the game's scenes.
    std::unique_ptr<BoardScene> board;
    // This branch loads no scene, so root and mapScene stay null unless something else loads the
    // map, and the sections built on them answer null.
    if (_options.board) {
      board = std::make_unique<BoardScene>(*_options.board);
      // These two reach the board through the local pointer, so they may be called only until the
      // teardown resets it; that is after the last script line has been handled.
      driver.AddStateSection("board", [&]() -> nlohmann::json { return board->State(); });
      driver.RegisterCommand("swap", [&](const nlohmann::json& command) { return board->Swap(command); });
    } else {
      engine.Scenes().LoadScene(app::StartupSceneName);
    }
    driver.AddStateSection("game", [&]() -> nlohmann::json {
      if (!root) return nullptr;
      return {{"state", app::ToString(root->CurrentState())}, {"previousState", app::ToString(root->PreviousState())}};
    });
    driver.AddStateSection("map", [&]() -> nlohmann::json { return mapScene ? MapState(*mapScene) : nullptr; });
    driver.AddStateSection("characters", [&]() -> nlohmann::json {
      return mapScene ? CharactersState(*mapScene) : nlohmann::json(nullptr);
    });
    driver.AddStateSection("camera", [&]() -> nlohmann::json { return mapScene ? CameraState(*mapScene) : nullptr; });
    driver.AddStateSection("taskStep", [&]() -> nlohmann::json { return mapScene ? TaskStepState(*mapScene) : nullptr; });
    driver.AddStateSection("tutorial", [&]() -> nlohmann::json { return mapScene ? TutorialState(*mapScene) : nullptr; });
    driver.AddStateSection("preview", [&]() -> nlohmann::json { return mapScene ? PreviewState(*mapScene) : nullptr; });
    driver.RegisterCommand("preview", [&](const nlohmann::json& command) -> std::optional<std::string> {
      if (!mapScene) return "the map is not loaded";
      return StartPreview(*mapScene, command);
    });
    driver.RegisterCommand("fastForward", [&](const nlohmann::json&) -> std::optional<std::string> {
      if (!mapScene) return "the map is not loaded";
      return StartFastForward(*mapScene);
    });
    // Starts a story task by number, as the task list's do-task button does.
    driver.RegisterCommand("task", [&](const nlohmann::json& command) -> std::optional<std::string> {
      if (!mapScene) return "the map is not loaded";
      const auto number = command.find("number");
      if (number == command.end() || !number->is_number_integer()) return "\"task\" needs an integer \"number\"";
      // Read as it was written: a number past the task numbers is refused as such, never cut to another one.
      if (number->is_number_unsigned() ? number->get<std::uint64_t>() > std::numeric_limits<int>::max()
                                       : number->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                             number->get<std::int64_t>() > std::numeric_limits<int>::max())
        return "there is no task " + number->dump();
      // What goes wrong while the task starts becomes the command's answer, so a refused task does
      // not end the run.
      try {
        mapScene->Container().Resolve<meta::MetaTaskManager>().DoTask(number->get<int>(),
                                                                        meta::TaskContext::MetaGameStory, {});
      } catch (const std::exception& e) {
        return e.what();
      }
      return std::nullopt;
    });
    // Shows the popup of any bound handler, named by its class, as the button or feature that opens it would:
    // {"cmd":"popup","handler":"RatingPopupHandler"}.
    driver.RegisterCommand("popup", [&](const nlohmann::json& command) -> std::optional<std::string> {
      if (!mapScene) return "the map is not loaded";
      const auto name = command.find("handler");
      if (name == command.end() || !name->is_string() || name->get<std::string>().empty())
        return "\"popup\" needs a \"handler\" name";
      di::DiContainer& container = mapScene->Container();
      // The name is looked up among the handlers bound in this map's container. The result points
      // to a type_info, which lives as long as the program, so it stays good after the list of
      // handlers made for this call is gone.
      const std::type_info* type = meta::FindPopupHandlerType(container.ResolveAll<meta::PopupHandler>(), name->get<std::string>());
      if (type == nullptr) return "no popup handler is called " + name->dump();
      container.Resolve<meta::PopupManager>().ShowPopup(type, false);
      return std::nullopt;
    });
    // A picture of the frame now, for sheets of screenshots taken along one run.
    driver.RegisterCommand("screenshot", [&](const nlohmann::json& command) -> std::optional<std::string> {
      const auto file = command.find("file");
      if (file == command.end() || !file->is_string() || file->get<std::string>().empty())
        return "\"screenshot\" needs a \"file\"";
      // Draws the game as it stands when the command is handled. No frame is stepped, so taking
      // pictures does not change how a scripted run goes on.
      if (!WriteFrame(engine, file->get<std::string>())) return "the screenshot \"" + file->get<std::string>() + "\" could not be written";
      return std::nullopt;
    });
    AddUIKitCommands(driver, [&]() -> di::DiContainer* { return root ? &root->Container() : nullptr; });
    // This getter and its like below ask for more than the UI kit's: the root must also report
    // itself started, and until then they answer null, as they do once the root is reset.
    AddShopCommands(driver, [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddMissionLeagueState(driver, [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddMedalRaceCommands(driver, [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddPrizeInBoxCommands(driver, [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddSeasonPassState(driver,
                       [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddSmallEventState(driver, [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddRivalEventsState(driver,
                        [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddOfferCommands(driver, [&]() -> di::DiContainer* { return root && root->IsStarted() ? &root->Container() : nullptr; });
    AddSettingsCommands(driver);
    // These work on the map's own context and get null between two maps. They must not keep the
    // pointer past the call, because the next scene load destroys what it points to.
    AddTaskListState(driver, [&]() -> di::Context* { return mapScene.get(); });
    AddInboxState(driver, [&]() -> di::Context* { return mapScene.get(); });
    AddTeamCommands(driver, engine, [&]() -> di::Context* { return mapScene.get(); });
    AddTeamChatCommands(driver, [&]() -> di::Context* { return mapScene.get(); });
    // The device's pending local notifications, in the order they were posted.
    driver.AddStateSection("localNotifications", []() -> nlohmann::json {
      nlohmann::json pending = nlohmann::json::array();
      for (const services::PendingLocalNotification& entry : services::LocalNotificationService::Instance().Pending()) {
        // Turning the time into fields must not add the time zone a second time. Two hours ahead
        // of UTC, a notification due at 09:00 local time is reported as 09:00; a local-time
        // conversion would make it 11:00.
        const std::time_t at = std::chrono::system_clock::to_time_t(entry.notification.fireTime);
        std::tm fields{};
        gmtime_r(&at, &fields);  // the fire time is already local
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
        pending.push_back({{"id", entry.notification.id},
                           {"title", entry.notification.title},
                           {"body", entry.notification.body},
                           {"at", text}});
      }
      return {{"pending", std::move(pending)}};
    });
    driver.AddStateSection("saving", []() -> nlohmann::json {
      device::PlayerPrefsStore& store = device::PlayerPrefs::Store();
      if (store.IsSaving()) return {{"on", true}};
      return {{"on", false}, {"reason", store.SavingOffReason()}};
    });
    // Who the game is signed in as on the backend: scripts that run several games on one server tell
    // their players apart by it.
    driver.AddStateSection("server", [&]() -> nlohmann::json {
      if (!root) return nullptr;
      app::IServerSession* session = root->Container().TryResolve<app::IServerSession>();
      // Null both without a session service and before sign-in, so a script can wait for this
      // section to become non-null before it reads the user id.
      if (!session || !session->HasSession()) return nullptr;
      return {{"userId", session->UserId()},
              {"guest", session->IsAuthenticatedGuest()},
              {"user", session->IsAuthenticatedUser()}};
    });
    // Scripts that start a player past the first levels: the current main level and the coin balance.
    driver.RegisterCommand("player", [&](const nlohmann::json& command) -> std::optional<std::string> {
      if (!root) return "\"player\" needs the game started";
      const auto level = command.find("level");
      const auto coins = command.find("coins");
      // Both fields are checked before either is applied, so {"level": 5, "coins": -1} is refused
      // and leaves the level as it was. The comparison is made on the JSON number itself, which is
      // why the later get<int> cannot cut a value too large for int.
      if (level != command.end() && (!level->is_number_integer() || *level < 1 || *level > 100000))
        return "\"player\": \"level\" is a main level from 1 to 100000";
      if (coins != command.end() && (!coins->is_number_integer() || *coins < 0 || *coins > 100000000))
        return "\"player\": \"coins\" is a balance from 0 to 100000000";
      auto& prefs = root->Container().Resolve<storage::PlayerPrefsManager>();
      if (level != command.end()) prefs.CoreGameData->SetCurrentLevel(level->get<int>());
      if (coins != command.end()) {
        auto& resources = root->Container().Resolve<economy::ResourceManager>();
        // The command gives the balance wanted while the manager takes a change, so the difference
        // is passed. From 300 coins, "coins": 1000 adds 700 and "coins": 100 takes away 200.
        resources.ChangeGemAmount(coins->get<int>() - resources.CurrentPlayerCoin());
      }
      return std::nullopt;
    });
    driver.AddStateSection("balances", [&]() -> nlohmann::json {
      if (!root) return nullptr;
      const storage::ResourcesData* resources = root->Container().Resolve<storage::PlayerPrefsManager>().ResourcesData;
      if (!resources) return nullptr;
      return {{"coins", resources->Coins()}, {"lives", resources->Lives()}, {"stars", resources->Stars()}};
    });
    // Both mission leagues: phase, points, kept points, the joined tournament; the second's day and league.
    driver.AddStateSection("missionLeagues", [&]() -> nlohmann::json {
      if (!root) return nullptr;
      auto& container = root->Container();
      const auto* prefs = &container.Resolve<storage::PlayerPrefsManager>();
      auto* first = container.TryResolve<live_events::SquidGameManager>();
      auto* second = container.TryResolve<live_events::NewSquidGameManager>();
      // Both leagues are reported or neither: a manager or saved data missing for one makes the
      // whole section null.
      if (!prefs->SquidGameData || !prefs->NewSquidGameData || !first || !second) return nullptr;
      // The phases are asked in this order and the first that holds is named; "idle" means that
      // none of the three does.
      auto phase = [](const live_events::BaseLiveEventManager& event) {
        return event.IsEventActive() ? "active" : event.IsEventPreActive() ? "preActive"
                                              : event.IsEventPostActive() ? "postActive" : "idle";
      };
      // May be null, and is then reported as league 0 and not as null.
      const auto* league = second->GetCurrentLeague();
      return {{"first", {{"phase", phase(*first)},
                         {"score", prefs->SquidGameData->Score()},
                         {"cachedScore", prefs->SquidGameData->CachedScore()},
                         {"week", prefs->SquidGameData->WeekNumber()},
                         {"joined", prefs->SquidGameData->JoinedTournamentId()}}},
              {"second", {{"phase", phase(*second)},
                          {"score", prefs->NewSquidGameData->Score()},
                          {"cachedScore", prefs->NewSquidGameData->CachedScore()},
                          {"day", second->GetCurrentDayInContest()},
                          {"league", league ? static_cast<int>(league->leagueType) : 0},
                          {"joined", prefs->NewSquidGameData->JoinedTournamentId()}}}};
    });
    // The medal race (phase, chain level, tickets, joined tournament) and NL (state, tickets, joined
    // tournament, pending medals).
    driver.AddStateSection("tournamentEvents", [&]() -> nlohmann::json {
      if (!root) return nullptr;
      auto& container = root->Container();
      const auto* prefs = &container.Resolve<storage::PlayerPrefsManager>();
      auto* race = container.TryResolve<live_events::MedalRaceManager>();
      auto* nl = container.TryResolve<live_events::NLManager>();
      if (!prefs->MedalRaceData || !prefs->NLData || !race || !nl) return nullptr;
      const char* phase = race->IsEventActive()       ? "active"
                          : race->IsEventPreActive()  ? "preActive"
                          : race->IsEventPostActive() ? "postActive"
                                                      : "idle";
      // The pending medals belong to a module that the event may not carry. Without it the count
      // reads 0, the same as when nothing is pending.
      const auto* leaderboard = nl->GetModule<live_events::LiveEventLeaderboardModule>();
      return {{"medalRace", {{"phase", phase},
                             {"level", prefs->MedalRaceData->CurrentLevelNumber()},
                             {"cachedTickets", prefs->MedalRaceData->CachedTickets()},
                             {"totalTickets", prefs->MedalRaceData->TotalTickets()},
                             {"joined", prefs->MedalRaceData->TournamentId()}}},
              {"nl", {{"state", static_cast<int>(nl->GetEventState())},
                      {"tickets", prefs->NLData->Tickets()},
                      {"joined", nl->GetTournamentId()},
                      {"pendingMedals", leaderboard ? leaderboard->PendingScores() : 0}}}};
    });
    // The saved main-level progress: the level the map's Play enters.
    driver.AddStateSection("progress", [&]() -> nlohmann::json {
      if (!root) return nullptr;
      const storage::CoreGameData* core = root->Container().Resolve<storage::PlayerPrefsManager>().CoreGameData;
      if (!core) return nullptr;
      return {{"level", core->CurrentLevel()}};
    });

    // The fixed length of a headless frame in seconds, and the pace of a windowed one: 60 frames a
    // second give about 0.0167. The frame rate must be above zero by the time it gets here.
    const float step = 1.0f / static_cast<float>(_options.fps);
    const auto frameTime = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(step));
    auto last = SteadyClock::now();
    long framesRun = 0;
    // The end is tested before each frame and again after each headless command, so a quit takes
    // effect before another frame runs, and --frames 3 steps exactly three frames unless something
    // ends the run sooner.
    while (!Done(driver, framesRun)) {
      // The next script line is read only when the frames asked for by the last one are used up.
      // After a command that asks for 5 frames, the loop steps five times, consuming one each
      // time, and only then comes back here.
      if (script && driver.PendingFrames() == 0) {
        if (!_window) {
          // Headless scripts own time: nothing moves until the script says so.
          auto line = script->Next(/*wait=*/true);
          if (!line) break;
          driver.HandleLine(*line, script->LineNumber());
          continue;
        }
        // In a window the game keeps running; commands are taken as they arrive.
        while (driver.PendingFrames() == 0 && !driver.QuitRequested())
          if (auto line = script->Next(/*wait=*/false)) driver.HandleLine(*line, script->LineNumber());
          else break;
        if (driver.QuitRequested()) break;
      }

      float dt = step;
      if (_window) {
        // Input is gathered before the frame is stepped, so that this frame already sees it.
        _window->PumpEvents(engine);
        if (_window->QuitRequested()) break;
        const auto now = SteadyClock::now();
        // In a window a frame is as long as the time since the last one, but at most 0.1 seconds.
        // After a stall of 2 seconds the game moves on by 0.1 and does not leap through animations
        // and waits in one step.
        dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
        last = now;
      }
      engine.Frame(dt);
      ++framesRun;
      // Thrown only here, outside the scene callback, from where it travels up to RunGame, which
      // prints it and ends with the failure status.
      if (!startError.empty()) throw std::runtime_error("the game could not start: " + startError);
      // In a window frames also pass when the script has asked for none, hence the test before one
      // is counted off.
      if (driver.PendingFrames() > 0) driver.ConsumeFrame();
      // Only a window is paced; headless frames run as fast as they can. The sleep is measured
      // from the frame's start, so work is included: at 60 frames a second, 5 ms of work leaves
      // about 11.7 ms to sleep, and a frame that overran does not sleep at all.
      if (_window) {
        const auto next = last + frameTime;
        if (next > SteadyClock::now()) std::this_thread::sleep_until(next);
      }
    }
    // Tells the user that the frame limit and not the script ended the run. It goes to the error
    // stream because the driver was given standard output for its own answers.
    if (script && _options.frames && framesRun >= *_options.frames) {
      if (const long left = script->LinesLeft(); left > 0)
        std::cerr << "tilvane: --frames " << *_options.frames << " ended the run with " << left
                  << (left == 1 ? " script line" : " script lines") << " left\n";
    }
    // Has to come before the teardown, while there is still a scene to draw. A failure is only
    // remembered, so that everything below still runs, and then decides the exit status.
    const bool screenshotWritten = !_options.screenshot || TakeScreenshot(engine);
    // The board's scope ends before its objects, as a level scene's does.
    board.reset();
    // Scene objects go while the services they were given still exist: their OnDisable and OnDestroy
    // may still unsubscribe from them.
    level::CoreGameScene::End();
    // One at a time, asking afresh: a destruction may remove other objects.
    for (bool destroyed = true; destroyed;) {
      destroyed = false;
      // Only objects at the top of the hierarchy are picked; children are left to go with their
      // parents. The root's own object is passed over, as it belongs to the root that is reset
      // further down. The search starts again after each destruction, because going on through a
      // list that may have changed could reach an object already gone.
      for (engine::GameObject* object : engine.AllGameObjects()) {
        if (object->transform().Parent() != nullptr || (root && object == root->RootObject())) continue;
        engine.DestroyImmediate(*object);
        destroyed = true;
        break;
      }
    }
    level::CoreGameScene::EndRetired();
    side_games::pin_puzzle::MiniGameScene::EndRetired();
    side_games::FashionGameScene::EndRetired();
    // The map's context goes before the root whose context it refers to, and the direct messages
    // let go of the root while it still exists.
    mapScene.reset();
    directMessages.Detach();
    root.reset();
    // The engine lets go of its renderer before audio is switched off. Audio was enabled only for
    // a window, so only then is it disabled.
    engine.SetRenderer(nullptr);
    if (_window) audio::AudioOutput::DisableSdl();
    return screenshotWritten ? kExitDone : kExitFailure;
  }

 private:
  // The frame limit counts engine frames, not script commands. A quit may come from the script or
  // from the game itself, and either is enough.
  bool Done(const ScriptDriver& driver, long framesRun) const {
    if (_options.frames && framesRun >= *_options.frames) return true;
    return driver.QuitRequested() || device::Application::IsQuitRequested();
  }

  // Picks the one renderer for the run. A window that cannot be opened is not an error: the run
  // falls through to the headless set-up below, with a warning.
  void SetUpRenderer(engine::Engine& engine) {
    if (!_options.headless && render::HasDisplay()) {
      _window = render::SdlRenderer::CreateWindowed();
      if (!_window) core::Log::Warning("[Game]: the window could not be opened; running headless");
    }
    if (_window) {
      // RunGame marks the application headless at first. The mark is taken back only here, once a
      // window really exists.
      device::Application::SetHeadless(false);
      audio::AudioOutput::EnableSdl();
      engine.SetRenderer(_window.get());
      return;
    }
    // Must come before the offscreen surface is made, because the surface takes its size from the
    // screen. A windowed run has already returned, so the size option has no effect on it.
    if (_options.screen) engine::Screen::SetSize(_options.screen->first, _options.screen->second);
    if (_options.screenshot) {
      // Drawn offscreen at the phone-like size of a headless screen, but only for the frame written.
      _offscreen = render::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height());
      if (!_offscreen) core::Log::Error("[Game]: no offscreen surface for the screenshot");
    }
    if (!_options.frames && !_options.script)
      std::cerr << "tilvane: running headless until stopped (--frames N or --script FILE end a run)\n";
    // Headless frames go to a renderer that draws nothing; pictures come from WriteFrame alone.
    engine.SetRenderer(&_nullRenderer);
  }

  // Called only when the option is set, since it reads the file name without a check.
  bool TakeScreenshot(engine::Engine& engine) {
    if (WriteFrame(engine, *_options.screenshot)) return true;
    core::Log::Error("[Game]: the screenshot \"" + *_options.screenshot + "\" could not be written");
    return false;
  }

  // Headless, only a written frame is drawn, once, when it is written.
  bool WriteFrame(engine::Engine& engine, const std::string& file) {
    // A "screenshot" command may come in a run that was not started with the screenshot option.
    // The surface is then made at the first picture and kept for the later ones.
    if (!_window && !_offscreen) {
      _offscreen = render::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height());
      if (!_offscreen) return false;
    }
    // The offscreen surface must be drawn explicitly because the engine does not render to it. A
    // window is saved without drawing again; the two never exist together.
    if (_offscreen) _offscreen->Render(engine);
    render::SdlRenderer* renderer = _window ? _window.get() : _offscreen.get();
    return renderer && renderer->SaveScreenshot(file);
  }

  const Options& _options;
  // A member because the engine is given its address and uses it for the whole headless run.
  engine::NullRenderer _nullRenderer;
  std::unique_ptr<render::SdlRenderer> _window;
  std::unique_ptr<render::SdlRenderer> _offscreen;
};

}  // namespace

int RunGame(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = argc > 0 ? argv[0] : "tilvane";
  // The command line is judged before anything is touched: a mistake prints the reason and the
  // usage to the error stream with status 2, while asking for help prints the usage to standard
  // output with status 0.
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.Ok()) {
    std::cerr << program << ": " << parsed.error << "\n" << Usage(program);
    return kExitUsage;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << Usage(program);
    return 0;
  }
  if (options.board) {
    // Checked ahead of the engine and the data folder, so a wrong level name is answered at once,
    // like any other bad option.
    if (auto error = BoardScene::CheckLevel(*options.board)) {
      std::cerr << program << ": cannot open the board level \"" << *options.board << "\": " << *error << "\n"
                << Usage(program);
      return kExitUsage;
    }
  }
  device::Application::SetCommandLine(argc, argv);
  // The folder has to be set before PersistentDataPath is asked for below; the lock and the
  // preferences both use that answer.
  if (options.dataDir) device::Application::SetDataPath(*options.dataDir);
  device::Application::SetHeadless(true);
  // Seeded before the game is built, so that the start-up draws from the same sequence too. A
  // given seed repeats that sequence; without one the clock's milliseconds make each run differ.
  core::Random::InitState(options.seed.value_or(static_cast<std::uint64_t>(core::Clock::Current().UnixMilliseconds())));
  // A script named "-" is let through without looking for such a file. Any other name must open
  // for reading now, so that a mistyped one fails before the game is started.
  if (options.script && *options.script != "-" && !std::ifstream(*options.script)) {
    std::cerr << program << ": cannot open script \"" << *options.script << "\"\n";
    return kExitUsage;
  }
  try {
    const std::filesystem::path dataDir = device::Application::PersistentDataPath();
    std::unique_ptr<device::DataFolderLock> folderLock;
    // The lock is held by folderLock until the end of this block, after the loop is gone and the
    // preferences are closed. Only the answer that the folder is in use stops the run.
    if (device::DataFolderLock::Acquire(dataDir, folderLock) == device::DataFolderLock::Outcome::InUse) {
      std::cerr << program << ": another Tilvane is running on " << dataDir.string() << "\n";
      return kExitFolderInUse;
    }
    // Opened only once the lock has been asked for, so that a second game on the same folder is
    // turned away before it reads or writes the preferences.
    device::PlayerPrefs::Open(dataDir);
    Loop loop(options);
    const int status = loop.Run();
    // Closed after Run has returned, because objects destroyed in its teardown may still use the
    // preferences. The status is kept aside for that reason.
    device::PlayerPrefs::Close();
    return status;
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace tilvane::driver
