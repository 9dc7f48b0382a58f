// A behaviour attached to a GameObject. The engine calls its lifecycle operations; a callback that throws is
// caught and logged, and the frame goes on.
//
// The per-frame steps (Update, LateUpdate, FixedUpdate) cost nothing for a class that does not override
// them: the first time the engine runs the base version of a step for a class, it learns that the class
// leaves the step alone and runs it for none of the class's components again. The base versions are private
// so that no override can call them and be taken for a class without the step.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"

namespace tilvane::engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // The class name, for logs and the scripted driver.
  std::string TypeName() const;
  // The index of the component's concrete class (see ComponentCast); 0 until the component is added.
  std::uint32_t TypeIndex() const { return _typeIndex; }

 protected:
  Component() = default;

  // A component with nothing to do in its Update for a while can rest: the engine then passes over it in the
  // Update step with one flag test, and no call, until it wakes. It keeps its place among the others, so once
  // awake it runs in the order it always did; woken before its turn in a frame's Update step, it runs in that
  // step.
  void RestUpdates() { _updatesResting = true; }
  void WakeUpdates() { _updatesResting = false; }
  bool UpdatesResting() const { return _updatesResting; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;

  // The steps a class may override; each base version only records that it ran.
  enum Step : std::uint8_t { kUpdateStep = 1, kLateUpdateStep = 2, kFixedUpdateStep = 4 };
  virtual void Update() { _baseStepsRun |= kUpdateStep; }
  virtual void LateUpdate() { _baseStepsRun |= kLateUpdateStep; }
  virtual void FixedUpdate() { _baseStepsRun |= kFixedUpdateStep; }

  // Where the component sits in each of the engine's lists (all components, then one per step).
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
  static constexpr int kListCount = 4;
  std::uint32_t _slots[kListCount] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};
  std::uint32_t _typeIndex = 0;
  GameObject* _gameObject = nullptr;
  std::uint8_t _baseStepsRun = 0;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _live = false;  // OnEnable has run and OnDisable has not
  bool _updatesResting = false;
};

}  // namespace tilvane::engine
