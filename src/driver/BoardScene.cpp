/*
 * Plays one level's board by itself: it builds the level's scope, adds the views, starts play, and
 * then fits a camera to the slots. State and Swap both use that scope's slot container and that
 * camera, so the screen points a script reads are worked out the same way as the ones a swap
 * presses. CheckLevel stands apart: it loads the level on its own and needs no scene.
 */
#include "driver/BoardScene.h"

#include "driver/BoardCells.h"
#include "driver/BoardSwap.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "board/model/core/SlotContainer.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/LockCause.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/GameplayManager.h"
#include "level_scene/composition/LevelScope.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace tilvane::driver {
namespace {

// An orthographic camera over the middle of the board with every cell in sight, tagged as the main camera the
// cells' touch input is read through.
engine::Camera& PlaceCamera(const board::SlotContainer& slots) {
  // The bounds start inside out, so the first slot replaces both. With no slots low.x stays above
  // high.x, and the test after the loop turns that into the single point 0, 0.
  engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (board::Slot* slot : slots.GetAllSlots()) {
    low = {std::min(low.x, slot->Position.x), std::min(low.y, slot->Position.y)};
    high = {std::max(high.x, slot->Position.x), std::max(high.y, slot->Position.y)};
  }
  if (low.x > high.x) low = high = {0.0f, 0.0f};
  auto& object = engine::GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  auto& camera = object.AddComponent<engine::Camera>();
  // Converted before dividing: in whole numbers 720 / 1280 would be 0, and the division by the
  // aspect below would fail.
  const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
  // Dividing the width by the aspect gives the view height needed to show that width. A span of 8
  // by 8 on 720x1280 needs 8 / 0.5625 = 14.2, so the size is 7.1 plus a margin of 1 beyond the
  // outermost slot positions.
  camera.orthographicSize = std::max(high.y - low.y, (high.x - low.x) / aspect) * 0.5f + 1.0f;
  object.transform().SetPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, -10.0f});
  return camera;
}

}  // namespace

std::optional<std::string> BoardScene::CheckLevel(const std::string& levelPath) {
  try {
    // Declared before the level that is loaded with it, so it is destroyed after it.
    const std::unique_ptr<board::Items> items = board::Items::Load();
    const board::LevelModel level = board::LevelLoader::LoadLevelModel(levelPath, *items);
    if (level.boardSizeX <= 0 || level.boardSizeY <= 0 || level.GetMaximumSlotCountInRegions() == 0)
      return std::string("the level has no cells");
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

BoardScene::BoardScene(const std::string& levelPath)
    : _levelPath(levelPath), _scope(std::make_unique<level::LevelScope>(levelPath)) {
  _scope->AddViews();
  _scope->Play();
  // Placed last, because it measures the slot positions as they stand once play has started. The
  // pointer does not own the camera, which belongs to its game object.
  _camera = &PlaceCamera(_scope->Get<board::SlotContainer>());
}

// Defined here, where LevelScope is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
BoardScene::~BoardScene() = default;

nlohmann::json BoardScene::State() const {
  using nlohmann::json;
  const board::SlotContainer& slots = _scope->Get<board::SlotContainer>();
  json cells = BoardCells(slots, *_camera);
  return {{"level", _levelPath},
          {"width", _scope->level.boardSizeX},
          {"height", _scope->level.boardSizeY},
          {"grid", BoardGrid(slots, _scope->level.boardSizeX, _scope->level.boardSizeY)},
          {"hash", BoardHash(slots, {})},
          {"cells", std::move(cells)}};
}

std::optional<std::string> BoardScene::Swap(const nlohmann::json& command) {
  return QueueSwap(command, _scope->Get<board::SlotContainer>(), *_camera, engine::Engine::Current().Input());
}

}  // namespace tilvane::driver
