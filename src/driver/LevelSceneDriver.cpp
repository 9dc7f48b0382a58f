#include "driver/LevelSceneDriver.h"

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/services/CoreLevelContext.h"
#include "app/services/UpdateManager.h"
#include "app/states/GameState.h"
#include "app/states/GameStateManager.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/TargetItem.h"
#include "driver/BoardCells.h"
#include "driver/ScriptDriver.h"
#include "level_scene/CameraController.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/GameState.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

const char* FlowStateName(level::GameState state) {
  static constexpr const char* names[] = {"None", "Creation", "ShowRegions", "WaitForStart", "Gameplay", "Win", "Lose"};
  const auto value = static_cast<int>(state);
  return value >= 0 && value < static_cast<int>(std::size(names)) ? names[value] : "Unknown";
}

const char* PopupStateName(level::CoreSceneState state) {
  static constexpr const char* names[] = {
      "None",         "LevelTarget",      "Board",          "Settings",         "WinPopup",       "LosePopup",
      "PreRetryPopup", "RetryLevelPopup", "ExitConfirmation", "Exit",           "RainbowAdPopup", "ExtraMoveAdPopup",
      "ExtraGemAdPopup", "PiggyBank",     "RocketCannonHelp", "LivesPopup",     "HintUsePowerUpPopup"};
  const auto value = static_cast<int>(state);
  return value >= 0 && value < static_cast<int>(std::size(names)) ? names[value] : "Unknown";
}

Json LevelSection() {
  di::Context* context = level::CoreGameScene::Running();
  if (context == nullptr) return nullptr;
  di::DiContainer& c = context->Container();
  auto& session = c.Resolve<board::SessionDataContainer>();
  Json goals = Json::array();
  for (const auto& tracker : session.GetData<board::session::TargetData>().TargetTrackers) {
    goals.push_back({{"goal", board::EnumTraits<board::TargetItem>::Names()[static_cast<int>(tracker->Type)]},
                     {"remaining", tracker->TotalRemainingAmount()}});
  }
  return {{"flowState", FlowStateName(c.Resolve<level::CoreGameStateManager>().CurrentState())},
          {"popupState", PopupStateName(c.Resolve<level::CoreSceneStateManager>().CurrentState())},
          {"levelNumber", c.Resolve<board::LevelModel>().levelNumber},
          {"moves", session.GetData<board::LevelData>().RemainingMoves()},
          {"goals", std::move(goals)}};
}

// The running level's board as the board-only scene gives it, so one script plays either.
Json BoardSection() {
  di::Context* context = level::CoreGameScene::Running();
  if (context == nullptr) return nullptr;
  di::DiContainer& c = context->Container();
  const engine::Camera* camera = c.Resolve<level::CameraController>().Camera;
  if (camera == nullptr) return nullptr;
  const auto& level = c.Resolve<board::LevelModel>();
  return {{"width", level.boardSizeX},
          {"height", level.boardSizeY},
          {"cells", BoardCells(c.Resolve<board::SlotContainer>(), *camera)}};
}

}  // namespace

void AddLevelScene(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  level::CoreGameScene::Register([root]() -> di::Context* {
    app::GameRoot* game = root();
    return game != nullptr && game->IsStarted() ? &game->RootContext() : nullptr;
  });
  const auto enterLevel = [root]() -> std::optional<std::string> {
    app::GameRoot* game = root();
    if (game == nullptr || !game->IsStarted()) return "the game has not started yet";
    if (game->CurrentState() == app::GameState::CoreGame) return "a level is already being played";
    // The map is free only once its splash has been played through.
    if (game->Container().Resolve<app::UpdateManager>().IsMapInSplashState) return "the map's splash is still up";
    game->StateManager().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
    return std::nullopt;
  };
  driver.RegisterCommand("level", [enterLevel](const Json&) { return enterLevel(); });
  driver.AddStateSection("level", [] { return LevelSection(); });
  driver.AddStateSection("board", [] { return BoardSection(); });
}

}  // namespace tilvane::driver
