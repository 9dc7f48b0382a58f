/*
 * Lets a script enter the pin puzzle, play it by pointer and read its state. The "pin" command
 * does not move pieces itself: it finds the piece's collider, turns its position into screen
 * coordinates and queues pointer events, so the puzzle's own input handling does the work. Success
 * therefore means that the events were queued, not that a pin has moved. A drag may be left held,
 * and its end point is shared through HeldPointer with the later command that releases it.
 */
#include "driver/MiniGameDriver.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/states/GameStateManager.h"
#include "driver/ScriptDriver.h"
#include "level_scene/MiniGameManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelLoader.h"
#include "side_games/pin_puzzle/ZoneController.h"
#include "side_games/pin_puzzle/scene/MiniGameScene.h"
#include "storage/CoreGameData.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::driver {
namespace {

using Json = ScriptDriver::Json;
namespace puzzle = side_games::pin_puzzle;

engine::GameObject* FindPiece(puzzle::LevelLoader& loader, const std::string& name) {
  engine::GameObject* level = loader.Level();
  if (level == nullptr) return nullptr;
  for (engine::Transform* child : level->transform().Children())
    if (child->gameObject().Name() == name) return &child->gameObject();
  return nullptr;
}

// Where a held pointer is, to release it there.
std::optional<engine::Vector2>& HeldPointer() {
  // One value for the whole process, empty while no pointer is held. "hold" fills it and "release"
  // empties it, so it outlives the command and the level in which the drag began.
  static std::optional<engine::Vector2> held;
  return held;
}

std::optional<std::string> Pin(const Json& command) {
  // Release is handled before the running level is looked up, so a pointer can still be let go
  // after the puzzle has closed.
  if (command.value("release", false)) {
    if (!HeldPointer()) return "no pointer is held";
    engine::Engine::Current().Input().QueuePointer(engine::PointerPhase::Up, *HeldPointer());
    HeldPointer().reset();
    return std::nullopt;
  }
  // A second press would queue a Down without an Up between them and could overwrite the point
  // kept for the release.
  if (HeldPointer()) return "a pointer is held: release it first";
  puzzle::LevelLoader* loader = puzzle::MiniGameScene::RunningLoader();
  if (loader == nullptr) return "no puzzle level is being played";
  const std::string name = command.value("name", "");
  engine::GameObject* piece = FindPiece(*loader, name);
  if (piece == nullptr) return "the level has no piece \"" + name + "\"";
  auto* input = piece->GetComponentInChildren<puzzle::InputController>();
  auto* hit = input != nullptr ? input->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
  engine::Camera* camera = engine::Camera::Main();
  if (hit == nullptr || camera == nullptr) return "\"" + name + "\" takes no touches";
  // The collider's offset is in its object's local space, so this aims at the middle of the touch
  // area, not at the object's origin.
  const engine::Vector3 world = input->transform().TransformPoint({hit->offset.x, hit->offset.y, 0.0f});
  const engine::Vector3 at = camera->WorldToScreenPoint(world);
  engine::InputSystem& pointer = engine::Engine::Current().Input();
  pointer.QueuePointer(engine::PointerPhase::Down, {at.x, at.y});
  const float dx = command.value("dx", 0.0f), dy = command.value("dy", 0.0f);
  engine::Vector3 end = at;
  if (dx != 0.0f || dy != 0.0f) {
    // The end is offset in world space and then projected, so the same dx covers the same distance
    // in the level at another zoom or screen size.
    end = camera->WorldToScreenPoint({world.x + dx, world.y + dy, world.z});
    // In steps, as a finger moves: each becomes a drag event.
    constexpr int kSteps = 8;
    // Starts at 1 because the Down already stands at t = 0, and ends at t = 1, on the end point:
    // for a drag of 80 pixels the moves are at 10, 20 and so on up to 80.
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      pointer.QueuePointer(engine::PointerPhase::Move, {at.x + (end.x - at.x) * t, at.y + (end.y - at.y) * t});
    }
  }
  // A held drag goes on moving the pin while frames run; the drag's end drops what it has not moved yet.
  if (command.value("hold", false)) HeldPointer() = engine::Vector2{end.x, end.y};
  else pointer.QueuePointer(engine::PointerPhase::Up, {end.x, end.y});
  return std::nullopt;
}

Json MiniGameState(app::GameRoot* root) {
  puzzle::LevelLoader* loader = puzzle::MiniGameScene::RunningLoader();
  puzzle::LevelData* level = puzzle::MiniGameScene::RunningLevelData();
  if (loader == nullptr || level == nullptr) return nullptr;
  Json zones = Json::array();
  if (engine::GameObject* levelObject = loader->Level())
    for (puzzle::ZoneController* zone : levelObject->GetComponentsInChildren<puzzle::ZoneController>())
      zones.push_back(zone->PercentageText());
  Json state = {{"levelIndex", loader->LevelIndex() ? Json(*loader->LevelIndex()) : Json(nullptr)},
                {"levelName", loader->Template() ? Json(loader->Template()->name) : Json(nullptr)},
                {"won", level->Won()},
                {"isGameOver", level->IsGameOver()},
                {"zones", zones}};
  // Without a started game or the player's mini-game data the key is left out of the answer, not
  // set to null.
  if (root != nullptr && root->IsStarted())
    if (auto* prefs = root->Container().TryResolve<storage::PlayerPrefsManager>(); prefs && prefs->MiniGameData)
      state["retryCount"] = prefs->MiniGameData->RetryCountInLevel();
  return state;
}

}  // namespace

void AddMiniGameScene(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  puzzle::MiniGameScene::Register([root]() -> di::Context* {
    app::GameRoot* game = root();
    return game != nullptr && game->IsStarted() ? &game->RootContext() : nullptr;
  });
  driver.RegisterCommand("miniGame", [root](const Json& command) -> std::optional<std::string> {
    app::GameRoot* game = root();
    if (game == nullptr || !game->IsStarted()) return "the game has not started yet";
    if (game->CurrentState() != app::GameState::Map) return "the mini-game is entered from the map";
    if (command.contains("mainLevel")) {
      if (!command["mainLevel"].is_number_integer() || command["mainLevel"].get<int>() < 1) return "mainLevel is a level number";
      game->Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(command["mainLevel"].get<int>());
    }
    // The level set above is already in place here, so it stays the player's current one even when
    // no mini-game is due.
    if (!game->Container().Resolve<level::MiniGameManager>().LoadCurrentLevel()) return "no mini-game level is due";
    return std::nullopt;
  });
  driver.RegisterCommand("pin", [](const Json& command) { return Pin(command); });
  driver.AddStateSection("miniGame", [root]() { return MiniGameState(root()); });
}

}  // namespace tilvane::driver
