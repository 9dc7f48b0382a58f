// What the player touches: a pin whose moving part (pinLocalTransform, with the pin's colliders) sits in
// place at local height 0 and pulled out at pinLength along the pin's up axis. Five kinds share this base:
// the pull-out pin (leaves for good), the spring pin (pops out and back), the toggle pin (opens and
// closes), the teleporting pin (jumps to its partner) and the sliding pin (dragged along a track).
// BlockingPins lets a pin refuse to move while other pins are still in place. Every interaction is reported
// to the level; all pins glow together when the level asks.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::engine {
class SpriteRenderer;
class Transform;
class GameObject;
}
namespace tilvane::physics {
class Collider;
}

namespace tilvane::side_games::pin_puzzle {

class InputController;
class FadeAwayPinController;
class TogglePinController;
class TeleportingPinController;

struct TogglePinDependency {
  TogglePinController* togglePin = nullptr;
  bool open = false;
};

struct BlockingPins {
  std::vector<FadeAwayPinController*> fadeAwayPins;
  std::vector<TogglePinDependency> togglePins;
  std::vector<TeleportingPinController*> teleportingPins;

  bool IsBlocked() const;
  // Shakes the moving part about `rest` (its local height at rest).
  static void AnimateBlockedPin(engine::Transform& pinLocalTransform, float duration, float offset, float rest = 0.0f);
};

class PinController : public LevelPiece {
 public:
  InputController* inputController = nullptr;
  engine::Transform* pinLocalTransform = nullptr;
  float pinLength = 1.0f;
  float pinHandleOffset = 0.0f;
  float pinBodyPositionOffset = 0.0f;
  std::vector<engine::Transform*> pinBodyTransforms;
  std::vector<engine::Transform*> pinHandleTransforms;
  std::vector<engine::SpriteRenderer*> spriteRenderers;
  std::vector<engine::SpriteRenderer*> glowSpriteRenderers;
  std::vector<physics::Collider*> colliders;
  std::vector<engine::GameObject*> objectsToActivateOnInteraction;
  std::vector<engine::GameObject*> objectsToDeactivateOnInteraction;

  void ReportUserInteraction();
  void SetAlpha(float alpha);
  void Fade(float endValue, float duration, std::function<void()> onComplete = {});
  void Fade(float endValue, float duration, tween::Ease ease, std::function<void()> onComplete);
  float PinHeight() const;
  // For tests: how many glow pulses began.
  int GlowCount() const { return _glowCount; }

 protected:
  virtual void Initialize();
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual bool CanGlow() const { return true; }
  // Moves the moving part to local height `height` over `duration`.
  void MoveTo(float height, float duration, tween::Ease ease, std::function<void()> onComplete = {});
  void KillMoves();
  void Shake(float rest, float offsetSign = 1.0f);

  void Start() override;
  void Update() override { OnUpdate(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Glow();
  std::uint64_t _glowHandler = 0;
  int _glowCount = 0;
};

class FadeAwayPinController final : public PinController {
 public:
  BlockingPins blockingPins;
  bool IsDisappeared() const { return _isDisappeared; }

 protected:
  void OnStart() override;
  bool CanGlow() const override { return !_isDisappeared; }

 private:
  void OnClick();
  bool _isDisappeared = false;
};

class SpringyPinController final : public PinController {
 public:
  int AnimationToken() const { return _animationToken; }

 protected:
  void OnStart() override;

 private:
  int _animationToken = 0;
};

class TogglePinController final : public PinController {
 public:
  bool isOpen = false;
  BlockingPins blockingPinsToOpen;
  BlockingPins blockingPinsToClose;
  bool IsOpen() const { return isOpen; }

 protected:
  void Initialize() override;
  void OnStart() override;

 private:
  void OnClick();
};

class TeleportingPinController final : public PinController {
 public:
  bool appeared = false;
  TeleportingPinController* nextPin = nullptr;
  BlockingPins blockingPins;
  bool Appeared() const { return appeared; }
  void UpdateAppearance(bool appear);

 protected:
  void Initialize() override;
  void OnStart() override;
  bool CanGlow() const override { return appeared; }

 private:
  void OnClick();
};

class SlidingPinController final : public PinController {
 public:
  static constexpr int MaxRounds = 50;

  std::vector<engine::Vector2> slidingLine;  // in the pin's parent's space
  physics::Collider* pushArea = nullptr;
  int positionIndex = 0;
  float positionOffset = 0.0f;
  float slidingDeltaLimit = 0.02f;

  engine::Vector2 PendingDrag() const { return _pendingDrag; }
  // Adds a drag in world units (the touch surface converts the screen's).
  void AddDrag(engine::Vector2 worldDelta);
  void StopDrag();
  // One physics step's movement.
  void Slide();
  float GetCurrentRotation() const;
  float GetRotation(int index, float comparedTo) const;

 protected:
  void Initialize() override;
  void OnStart() override;
  void FixedUpdate() override { Slide(); }

 private:
  void FixRanges();
  void UpdatePositionRotations(bool force);
  void UpdatePosition();

  float _prevLineRotation = 0.0f;
  float _currentLineRotation = 0.0f;
  float _nextLineRotation = 0.0f;
  int _lastPositionIndex = -1;
  engine::Vector2 _pendingDrag;
};

}  // namespace tilvane::side_games::pin_puzzle
