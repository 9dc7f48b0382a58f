// One target of the new mission event: its picture and count, where it flies (through the control point)
// unless it stays put, and what runs when it has arrived.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace tilvane::ui {

struct NewMissionTargetItemData {
  std::string targetSprite;
  int count = 0;
  engine::Vector3 destination;
  engine::Vector3 animationControlPoint;
  bool isStatic = false;
  std::function<void()> onComplete;
};

}  // namespace tilvane::ui
