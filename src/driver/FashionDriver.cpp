/*
 * Connects the fashion scene to the script driver: it registers the scene with a way to find the
 * game's root context, adds the command that enters it and reports its state. Scene objects are
 * looked up in the running scene's own container, while saved progress comes from the started
 * game's container. The state functions look everything up again on each call and keep nothing
 * between calls. A missing part turns into null, "None", 0, an empty list or an absent field, so a
 * state answer can be given while the scene is only partly there.
 */
#include "driver/FashionDriver.h"

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/services/IGameStateManager.h"
#include "driver/LiveEventStaging.h"
#include "driver/ScriptDriver.h"
#include "live_events/FashionGameManager.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/RoomFacade.h"
#include "side_games/fashion/scene/FashionGameTutorial.h"
#include "side_games/fashion/scene/FashionRoomObjects.h"
#include "side_games/fashion/scene/FashionTaskListController.h"
#include "side_games/fashion/scene/FashionTaskListProgressBarController.h"
#include "storage/FashionData.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "side_games/fashion/scene/FashionGameScene.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::driver {
namespace {

using Json = ScriptDriver::Json;

// There is no default case; a value that matches no case leaves the switch and is reported as
// "Unknown".
const char* StateName(side_games::FashionState state) {
  switch (state) {
    case side_games::FashionState::None: return "None";
    case side_games::FashionState::Task: return "Task";
    case side_games::FashionState::TaskList: return "TaskList";
    case side_games::FashionState::Default: return "Default";
    case side_games::FashionState::ObjectVariation: return "ObjectVariation";
    case side_games::FashionState::Shop: return "Shop";
    case side_games::FashionState::Offer: return "Offer";
  }
  return "Unknown";
}

const char* RoomName(side_games::RoomType room) {
  switch (room) {
    case side_games::RoomType::None: return "None";
    case side_games::RoomType::Home: return "Home";
    case side_games::RoomType::MakeUp: return "MakeUp";
    case side_games::RoomType::Dress: return "Dress";
    case side_games::RoomType::Living: return "Living";
  }
  return "Unknown";
}

// The open fashion task list: its cards, its bar's value and its gift boxes; null when it is closed.
Json TaskList(const side_games::FashionSceneData* data) {
  // The cast gives null for a controller of another type, so that case is reported like a closed
  // list.
  auto* list = data != nullptr ? dynamic_cast<side_games::FashionTaskListController*>(data->TaskListController) : nullptr;
  if (list == nullptr || list->body == nullptr) return nullptr;
  Json cards = Json::array();
  // Cards without a model have no task number to show and are left out, so the list can be shorter
  // than CurrentTasks.
  for (const meta::TaskListEntityController* card : list->body->CurrentTasks())
    if (card != nullptr && card->Model() != nullptr) cards.push_back(card->Model()->number);
  // The bar starts as null and the boxes as an empty list, and they stay so when the progress bar
  // is not found. A null bar therefore differs from a bar standing at 0.
  Json state = {{"cards", cards}, {"bar", nullptr}, {"boxes", Json::array()}};
  if (auto* bar = list->gameObject().GetComponentInChildren<side_games::FashionTaskListProgressBarController>(true)) {
    if (bar->slider != nullptr) state["bar"] = bar->slider->Value();
    // A null box is still listed, as not opened, so the positions in the answer match those in
    // RewardBoxes.
    for (const ui::RewardBoxController* box : bar->RewardBoxes())
      state["boxes"].push_back({{"opened", box != nullptr && box->Data().isOpened}});
  }
  return state;
}

// An empty reference counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& look) { return look && look->ActiveInHierarchy(); }

// The objects of the room shown: the look each shows, its saved variation and whether its variation button
// is up.
Json RoomObjects(const side_games::FashionRoomManager* rooms, const storage::FashionData* saved) {
  Json objects = Json::array();
  const side_games::RoomFacade* room = rooms != nullptr ? rooms->GetCurrentRoomFacade() : nullptr;
  if (room == nullptr) return objects;
  for (meta::ObjectFacade* object : room->gameObject().GetComponentsInChildren<meta::ObjectFacade>(false)) {
    // The first match wins, in the order variation, new, old. If both the new object and its
    // variation are active, the answer is "Variation"; "None" means that none of the three is
    // active.
    const char* look = Shown(object->newVariationalObject) ? "Variation"
                       : Shown(object->newObject)          ? "After"
                       : Shown(object->oldObject)          ? "Before"
                                                           : "None";
    const std::string name = object->ConfiguredName();
    Json entry = {{"name", name}, {"look", look}, {"variation", nullptr}, {"variationButton", false}};
    // The configured name is the key into the saved data. The field stays null when nothing is
    // saved under that name or no saved data was passed in, so null means no saved choice rather
    // than variation 0.
    if (saved != nullptr && saved->HasObjectVariation(name)) entry["variation"] = saved->GetObjectVariation(name);
    if (auto* button = object->gameObject().GetComponent<side_games::FashionObjectVariationButtonController>())
      entry["variationButton"] = button->variationButton != nullptr && button->variationButton->gameObject().ActiveSelf();
    objects.push_back(std::move(entry));
  }
  return objects;
}

// Returns null unless a fashion scene is running. The scene's managers are looked up with
// TryResolve and tested one by one, so a missing one costs only its own fields.
Json FashionState(app::GameRoot* root) {
  di::Context* scene = side_games::FashionGameScene::RunningContext();
  if (scene == nullptr) return nullptr;
  di::DiContainer& c = scene->Container();
  auto* states = c.TryResolve<side_games::FashionGameStateManager>();
  auto* rooms = c.TryResolve<side_games::FashionRoomManager>();
  // "None" is reported both for a missing manager and for a manager whose value is None; the
  // answer does not tell the two apart.
  Json state = {{"state", states != nullptr ? StateName(states->CurrentState) : "None"},
                {"previousState", states != nullptr ? StateName(states->PreviousState) : "None"},
                {"room", rooms != nullptr ? RoomName(rooms->CurrentRoom()) : "None"}};
  auto* tutorial = c.TryResolve<side_games::FashionGameTutorial>();
  state["tutorialPart"] = tutorial != nullptr ? tutorial->RunningPart() : 0;
  state["taskList"] = TaskList(c.TryResolve<side_games::FashionSceneData>());
  // IsStarted is checked before the container is used. Without preferences the objects are still
  // listed, but with null variations, and the fields from "cash" on are absent.
  auto* prefs = root != nullptr && root->IsStarted() ? root->Container().TryResolve<storage::PlayerPrefsManager>() : nullptr;
  state["objects"] = RoomObjects(rooms, prefs != nullptr ? prefs->FashionData : nullptr);
  if (prefs != nullptr) {
    state["cash"] = prefs->ResourcesData->Cash();
    const storage::FashionData& saved = *prefs->FashionData;
    state["lastDoneTask"] = saved.LastDoneTaskNumber();
    state["progressBar"] = {{"done", saved.LastDoneTaskNumberInProgressBar()},
                            {"seen", saved.LastSeenTaskNumberInProgressBar()},
                            {"lastOpenedGift", saved.LastOpenedRewardBoxTaskNumber()}};
    // Four plain booleans in braces become a JSON array, in tutorial order. The braces above
    // become an object because each inner pair starts with a text key.
    state["tutorialsDone"] = {saved.IsFirstTutorialDone(), saved.IsSecondTutorialDone(), saved.IsThirdTutorialDone(),
                              saved.IsForthTutorialDone()};
  }
  return state;
}

}  // namespace

// Both the scene and the command keep the root function, not a game pointer, and call it at each
// use. Registration can therefore come before a game exists, and each use tests for null and for a
// started game.
void AddFashionScene(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  side_games::FashionGameScene::Register([root]() -> di::Context* {
    app::GameRoot* game = root();
    return game != nullptr && game->IsStarted() ? &game->RootContext() : nullptr;
  });
  driver.RegisterCommand("fashionGame", [root](const Json& command) -> std::optional<std::string> {
    app::GameRoot* game = root();
    if (game == nullptr || !game->IsStarted()) return "the game has not started yet";
    // Each refusal, including the one for a missing event below, comes before the first change, so
    // a refused command leaves the phase, the saved data and the game state as they were.
    if (game->CurrentState() != app::GameState::Map) return "the fashion game is entered from the map";
    if (command.value("activated", false)) {
      auto* event = game->Container().TryResolve<live_events::FashionGameManager>();
      if (event == nullptr) return "the fashion event is not in this game";
      // The phase is staged before SaveData and SetActivationData run, so both work on an event
      // that is already active.
      StagePhase(*event, "active");
      event->SaveData();
      event->SetActivationData();
      // The command stands for the map's button after the activation scenario, which it skips.
      game->Container().Resolve<storage::PlayerPrefsManager>().FashionData->SetIsFashionGameActivationScenarioShown(true);
    }
    // Runs with or without "activated"; without it, the event and its progress are entered as they
    // stand.
    game->Container().Resolve<app::IGameStateManager>().ChangeState(app::GameState::FashionGame, app::CoreLevelContext::Main);
    return std::nullopt;
  });
  driver.AddStateSection("fashion", [root]() { return FashionState(root()); });
}

}  // namespace tilvane::driver
