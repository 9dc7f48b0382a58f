// What the map is doing: the states of the map scene's own state machine. The numbers are bound as ids and
// must not change; there is no 0, which a new state manager holds until its first change.
#pragma once
#include <cstdint>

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

}  // namespace tilvane::meta
