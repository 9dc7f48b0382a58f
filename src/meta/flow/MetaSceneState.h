// What the map is doing: the states of the map scene's own state machine. The numbers are bound as ids and
// must not change; there is no 0, which a new state manager holds until its first change.
#pragma once
#include <cstdint>
#include <string_view>

namespace tilvane::meta {

enum class MetaSceneState : std::int32_t {
  Splash = 1,
  Default = 2,
  Popup = 3,
  LevelStatus = 4,
  Task = 5,
  SquidGame = 6,
  MapItemPreview = 7,
  NewSquidGame = 8,
};

inline constexpr std::int32_t MetaSceneStateCount = 8;

// The state's name; "None" before the first change.
constexpr std::string_view ToString(MetaSceneState state) {
  switch (state) {
    case MetaSceneState::Splash: return "Splash";
    case MetaSceneState::Default: return "Default";
    case MetaSceneState::Popup: return "Popup";
    case MetaSceneState::LevelStatus: return "LevelStatus";
    case MetaSceneState::Task: return "Task";
    case MetaSceneState::SquidGame: return "SquidGame";
    case MetaSceneState::MapItemPreview: return "MapItemPreview";
    case MetaSceneState::NewSquidGame: return "NewSquidGame";
  }
  return "None";
}

}  // namespace tilvane::meta
