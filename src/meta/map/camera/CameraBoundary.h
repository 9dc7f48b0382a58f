// Publishes the half size of the main camera's view, and the rectangle it shows, once per frame, for the
// clamps of the camera's move controller. The values are class-wide: one map camera runs at a time.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Camera;
}

namespace tilvane::meta {

class CameraBoundary final : public engine::Component {
 public:
  // Orthographic size × aspect, orthographic size, as last published.
  static inline engine::Vector2 HalfSize;
  static inline engine::Vector2 Min;
  static inline engine::Vector2 Max;
  // Orthographic size now ÷ orthographic size when the component was made.
  static inline float InitialSizeFactor = 1.0f;

  // HalfSize computed afresh from the main camera; zero without one.
  static engine::Vector2 HalfSizeGet();
  // Back to the values before any camera published (tests start from here).
  static void Reset();

  void Awake() override;
  void Update() override { Publish(); }

 private:
  void Publish();

  engine::Camera* _cam = nullptr;
  float _initialSize = 1.0f;
};

}  // namespace tilvane::meta
