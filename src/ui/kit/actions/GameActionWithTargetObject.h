// A game action that works on a chosen object instead of its own view object.
#pragma once
#include "platform/engine/GameObject.h"
#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class GameActionWithTargetObject : public GameAction {
 public:
  using GameAction::Act;

  // The chosen object; when none is set (or it is gone), the action's own view object, which is then kept.
  engine::GameObject* GetObject() override {
    if (!_Object) _Object = &gameObject();
    return _Object.Get();
  }
  engine::GameObject* Object() { return GetObject(); }
  void SetObject(engine::GameObject* object) { _Object = object; }

 private:
  engine::Ref<engine::GameObject> _Object;
};

}  // namespace tilvane::ui::GameActions
