// Named zoom values (the camera's orthographic half height in world units) that scripts and tutorials use.
#pragma once

namespace tilvane::meta {

struct CameraConstants {
  static constexpr float MinZoom = 2.7f;
  static constexpr float MinZoom2 = 1.5f;
  static constexpr float MaxZoom = 6.0f;
  static constexpr float MaxZoom2 = 8.7f;  // the fashion game's task steps
};

}  // namespace tilvane::meta
