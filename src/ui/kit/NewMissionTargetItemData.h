// One target of the new mission event: its picture and count, the point it flies to (through the control
// point) unless it stays put, and what runs when it has arrived.
#pragma once
#include <functional>
#include <string>

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

struct NewMissionTargetItemData {
  std::string targetSprite;
  int count = 0;
  const engine::Transform* destination = nullptr;
  const engine::Transform* animationControlPoint = nullptr;
  bool isStatic = false;
  std::function<void()> onComplete;
};

}  // namespace tilvane::ui
