// The pre-level popup of a retry: the character losing a heart, the retry label in place of play, and the
// bubble about the lost heart.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::level {

class PreLevelLostHeartController : public engine::Component {
 public:
  std::vector<anim::SkeletonAnimation*> characters;
  engine::Vector3 sadCharacterPosition{-610, -370, 0};
  engine::GameObject* loseHeartBubble = nullptr;
  engine::GameObject* retryText = nullptr;
  engine::GameObject* playText = nullptr;
  engine::GameObject* characterContainer = nullptr;

  // "sad" in the NL context, "lose" elsewhere, once; the bubble only in NL or without an infinite life.
  void Show(app::CoreLevelContext context, bool hasInfiniteLife);
};

}  // namespace tilvane::level
