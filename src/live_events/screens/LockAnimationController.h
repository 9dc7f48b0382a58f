// The shake of a lock that needs the golden ticket: the lock grows, then shrinks back while its rotation
// punches about z, with its shine running meanwhile. Other locked buttons of the game use it too.
#pragma once
#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

class LockAnimationController final : public engine::Component {
 public:
  board::AnimationConfig animationConfig;
  float rotationAmount = 20.0f;
  float scaleIncreaseValue = 1.2f;
  engine::GameObject* uiShiny = nullptr;

  void PlayLockAnimation();
  int PlayCount() const { return _playCount; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void TakeOriginals();

  bool _hasOriginals = false;
  float _originalRotation = 0.0f;
  engine::Vector3 _originalScale{1, 1, 1};
  int _playCount = 0;
};

}  // namespace tilvane::live_events
