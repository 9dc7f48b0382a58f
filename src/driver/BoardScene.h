// The board-only scene opened by --board: a level's board scope with its views, a camera over the whole
// board and the engine's pointer input reaching the cells, so a person or a script can play a level's board
// by itself. Its state section describes every cell of the current region.
//
// Errors: CheckLevel names a level that cannot be read; the constructor throws the same error, or the scope's
// own when it cannot be built. Needs a running engine. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tilvane::engine {
class Camera;
}
namespace tilvane::level {
class LevelScope;
}

namespace tilvane::driver {

class BoardScene {
 public:
  // The 9x9 level every board feature is shown on.
  static constexpr const char* DefaultLevel = "CoreGame\\Levels\\Default\\Level1";

  // Why the level at that resource path cannot be played, or nothing when it can.
  static std::optional<std::string> CheckLevel(const std::string& levelPath);

  explicit BoardScene(const std::string& levelPath);
  ~BoardScene();

  // {"level", "width", "height", "cells": [{"x", "y", "screenX", "screenY" (pointer pixels), "lock", "items": [{"type", "color", "layer"}], "gravity",
  // "itemLock", "tiles": [{"type", "layer"}]}]}, cells in the region's order; a cell without a stack has no
  // "items", "gravity" or "itemLock".
  // With "grid" and "hash" as BoardCells.h describes them.
  nlohmann::json State() const;
  // The scripted swap on this board (driver/BoardSwap.h).
  std::optional<std::string> Swap(const nlohmann::json& command);

 private:
  std::string _levelPath;
  std::unique_ptr<level::LevelScope> _scope;
  engine::Camera* _camera = nullptr;
};

}  // namespace tilvane::driver
