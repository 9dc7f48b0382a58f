#include "driver/FashionDriver.h"

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/services/IGameStateManager.h"
#include "driver/ScriptDriver.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "side_games/fashion/scene/FashionGameScene.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::driver {
namespace {

using Json = ScriptDriver::Json;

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

Json FashionState(app::GameRoot* root) {
  di::Context* scene = side_games::FashionGameScene::RunningContext();
  if (scene == nullptr) return nullptr;
  di::DiContainer& c = scene->Container();
  auto* states = c.TryResolve<side_games::FashionGameStateManager>();
  auto* rooms = c.TryResolve<side_games::FashionRoomManager>();
  Json state = {{"state", states != nullptr ? StateName(states->CurrentState) : "None"},
                {"previousState", states != nullptr ? StateName(states->PreviousState) : "None"},
                {"room", rooms != nullptr ? RoomName(rooms->CurrentRoom()) : "None"}};
  if (root != nullptr && root->IsStarted())
    state["cash"] = root->Container().Resolve<storage::PlayerPrefsManager>().ResourcesData->Cash();
  return state;
}

}  // namespace

void AddFashionScene(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  side_games::FashionGameScene::Register([root]() -> di::Context* {
    app::GameRoot* game = root();
    return game != nullptr && game->IsStarted() ? &game->RootContext() : nullptr;
  });
  driver.RegisterCommand("fashionGame", [root](const Json&) -> std::optional<std::string> {
    app::GameRoot* game = root();
    if (game == nullptr || !game->IsStarted()) return "the game has not started yet";
    if (game->CurrentState() != app::GameState::Map) return "the fashion game is entered from the map";
    game->Container().Resolve<app::IGameStateManager>().ChangeState(app::GameState::FashionGame, app::CoreLevelContext::Main);
    return std::nullopt;
  });
  driver.AddStateSection("fashion", [root]() { return FashionState(root()); });
}

}  // namespace tilvane::driver
