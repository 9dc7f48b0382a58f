// An orthographic camera looking down the z axis at its transform's position.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {

class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // Half the visible height in world units.
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::FromHex("#31456B");
  int depth = 0;

  // The camera tagged "MainCamera", else the first active camera; null when there is none.
  static Camera* Main();

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  float Aspect() const;
  // World units per screen pixel.
  float UnitsPerPixel() const;
};

}  // namespace tilvane::engine
