/*
 * Connects the scripted driver to the level scene: commands that enter a level, swap and set
 * moves, and two state sections that report on it. Apart from entering a level, each handler
 * starts from the running scene's context and resolves what it needs from that container at call
 * time, so nothing is held between calls. Without a running scene a section answers null, while a
 * command answers an error text; a command that succeeds answers nullopt. The game root is
 * likewise fetched through a function at each use, so registration can come before the game
 * exists.
 */
#include "driver/LevelSceneDriver.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/config/CoreLevelContext.h"
#include "app/services/GameState.h"
#include "app/states/GameStateManager.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/GameState.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/TargetItem.h"
#include "board_view/CameraController.h"
#include "driver/BoardCells.h"
#include "driver/BoardSwap.h"
#include "driver/ScriptDriver.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// The enum's number is the index, so the names must stay in the enum's order: 4 gives "Gameplay".
// A number outside the table, such as 7, gives "Unknown" instead of reading past the end.
const char* FlowStateName(board::GameState state) {
  static constexpr const char* names[] = {"None", "Creation", "ShowRegions", "WaitForStart", "Gameplay", "Win", "Lose"};
  const auto value = static_cast<int>(state);
  return value >= 0 && value < static_cast<int>(std::size(names)) ? names[value] : "Unknown";
}

// Works as FlowStateName does, over 17 names: 2 gives "Board" and 17 gives "Unknown". A state
// added in the middle of the enum needs its name at the same place here, or the later names shift.
const char* PopupStateName(board::CoreSceneState state) {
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
    // The name table is indexed with no range check, so a tracker's type must be a kind that has a
    // name. A goal overshot by 2 has -2 remaining and shows as 0.
    goals.push_back({{"goal", board::EnumTraits<board::TargetItem>::Names()[static_cast<int>(tracker->Type)]},
                     {"remaining", std::max(0, tracker->TotalRemainingAmount())}});
  }
  return {{"flowState", FlowStateName(c.Resolve<level::CoreGameStateManager>().CurrentState())},
          {"popupState", PopupStateName(c.Resolve<level::CoreSceneStateManager>().CurrentState())},
          {"levelNumber", c.Resolve<board::LevelModel>().levelNumber},
          {"moves", session.GetData<board::LevelData>().RemainingMoves()},
          {"goals", std::move(goals)}};
}

// What the level asked of a goal kind, level-wide and in every region.
std::int32_t GoalTotal(const board::LevelModel& level, board::TargetItem type) {
  // With 10 asked level-wide and 5 in each of two regions, the total is 20; a kind asked for
  // nowhere gives 0.
  std::int32_t total = 0;
  for (const auto& target : level.nonRegionSpecificTargets)
    if (target.type == type) total += target.amount;
  for (const auto& region : level.regions)
    for (const auto& target : region.targets)
      if (target.type == type) total += target.amount;
  return total;
}

// The running level's board as the board-only scene gives it, so one script plays either, with the level's
// counts, the grid of item kinds and the hash a replay compares.
Json BoardSection() {
  di::Context* context = level::CoreGameScene::Running();
  if (context == nullptr) return nullptr;
  di::DiContainer& c = context->Container();
  const engine::Camera* camera = c.Resolve<board_view::CameraController>().Camera;
  // The cells are worked out with the camera, so without one the whole section is null rather than
  // a board with parts left out.
  if (camera == nullptr) return nullptr;
  const auto& level = c.Resolve<board::LevelModel>();
  auto& session = c.Resolve<board::SessionDataContainer>();
  const auto& levelData = session.GetData<board::LevelData>();
  const auto& slots = c.Resolve<board::SlotContainer>();
  Json goals = Json::array();
  // The hash is given the moves left, the current region, then each goal's remaining count in
  // tracker order. Changing this list or its order can make boards stop matching hashes recorded
  // earlier.
  std::vector<std::int32_t> counts{levelData.RemainingMoves(), levelData.CurrentRegionIndex};
  for (const auto& tracker : session.GetData<board::session::TargetData>().TargetTrackers) {
    const std::int32_t total = GoalTotal(level, tracker->Type);
    // With a total of 20, 5 remaining gives 15 gathered, and -3 remaining is clamped to 0 and
    // gives 20. More remaining than the total gives 0 gathered. The clamp needs a total that is
    // not negative.
    const std::int32_t remaining = tracker->TotalRemainingAmount();
    // A goal gathered past its amount shows as fully gathered; the hash keeps the board's own count, as the
    // records made before hold it.
    goals.push_back({{"goal", board::EnumTraits<board::TargetItem>::Names()[static_cast<int>(tracker->Type)]},
                     {"gathered", total - std::clamp(remaining, 0, total)},
                     {"total", total}});
    counts.push_back(remaining);
  }
  return {{"level", level.levelNumber},
          {"region", levelData.CurrentRegionIndex},
          {"regions", level.regions.size()},
          {"movesLeft", levelData.RemainingMoves()},
          {"goals", std::move(goals)},
          {"width", level.boardSizeX},
          {"height", level.boardSizeY},
          {"grid", BoardGrid(slots, level.boardSizeX, level.boardSizeY)},
          {"hash", BoardHash(slots, counts)},
          {"cells", BoardCells(slots, *camera)}};
}

// Checks that a level is running and has a camera, then hands the command to QueueSwap with the
// engine's input; its answer, error or nullopt, is passed on unchanged.
std::optional<std::string> Swap(const Json& command) {
  di::Context* context = level::CoreGameScene::Running();
  if (context == nullptr) return "\"swap\" needs a level being played";
  di::DiContainer& c = context->Container();
  const engine::Camera* camera = c.Resolve<board_view::CameraController>().Camera;
  if (camera == nullptr) return "\"swap\": the level's board is not shown yet";
  return QueueSwap(command, c.Resolve<board::SlotContainer>(), *camera, engine::Engine::Current().Input());
}

// A budget in place of the moves left: a test or a bot plays the level's end without spending every move.
std::optional<std::string> SetMoves(const Json& command) {
  di::Context* context = level::CoreGameScene::Running();
  if (context == nullptr) return "\"moves\" needs a level being played";
  const auto n = command.find("n");
  // The type test comes first because reading a number from a json string throws; 2.0 is refused
  // as well, being a float. The range is tested in 64 bits, so 4294967297 is refused rather than
  // being cut to 1 by a 32-bit read.
  if (n == command.end() || !n->is_number_integer() || n->get<std::int64_t>() < 1 || n->get<std::int64_t>() > 999)
    return "\"moves\" needs \"n\", a whole number of moves from 1 to 999";
  di::DiContainer& c = context->Container();
  // A running scene is not enough, since its flow can also be in a state such as WaitForStart or
  // Win. This comes after the check of "n", so a bad number is reported in any flow state.
  if (c.Resolve<level::CoreGameStateManager>().CurrentState() != board::GameState::Gameplay)
    return "\"moves\": the level is not in play";
  // The 1 to 999 check above makes this 32-bit read exact.
  c.Resolve<board::SessionDataContainer>().GetData<board::LevelData>().SetRemainingMoves(n->get<std::int32_t>());
  return std::nullopt;
}

}  // namespace

void AddLevelScene(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  // The scene gets the root context through a callback that gives null until the game has started.
  // Each lambda keeps its own copy of the root function, so none depends on this call's parameter.
  level::CoreGameScene::Register([root]() -> di::Context* {
    app::GameRoot* game = root();
    return game != nullptr && game->IsStarted() ? &game->RootContext() : nullptr;
  });
  const auto enterLevel = [root]() -> std::optional<std::string> {
    app::GameRoot* game = root();
    if (game == nullptr || !game->IsStarted()) return "the game has not started yet";
    if (game->CurrentState() == app::GameState::CoreGame) return "a level is already being played";
    // Under the map's splash too: the splash goes with the map scene.
    game->StateManager().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
    // Success means the change of state was requested; nothing here waits for the level to reach
    // Gameplay, which "moves" checks for itself.
    return std::nullopt;
  };
  // The command's json is ignored, so extra fields have no effect.
  driver.RegisterCommand("level", [enterLevel](const Json&) { return enterLevel(); });
  driver.RegisterCommand("swap", [](const Json& command) { return Swap(command); });
  driver.RegisterCommand("moves", [](const Json& command) { return SetMoves(command); });
  driver.AddStateSection("level", [] { return LevelSection(); });
  driver.AddStateSection("board", [] { return BoardSection(); });
}

}  // namespace tilvane::driver
