// A behaviour attached to a GameObject. The engine calls its lifecycle operations; a callback that throws is
// caught and logged, and the frame goes on.
#pragma once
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

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _live = false;  // OnEnable has run and OnDisable has not
};

}  // namespace tilvane::engine
