// Runs its action when a key goes down (or up). A press during a run is ignored, unless
// `InterruptLastAction` is set: then each press starts the action anew.
#pragma once
#include "platform/engine/Input.h"
#include "ui/kit/actions/SingleActionActor.h"

namespace tilvane::ui::GameActions {

enum class KeyAction { KeyDown = 0, KeyUp = 1 };

class KeyboardKeyActor : public SingleActionActor {
 public:
  engine::KeyCode Key = engine::KeyCode::None;
  KeyAction _KeyAction = KeyAction::KeyDown;
  bool InterruptLastAction = false;

  const async::Task<>& ActTask() const { return _actTask; }

 protected:
  void Update() override;

 private:
  void DoAct();
  async::Task<> _actTask;
};

}  // namespace tilvane::ui::GameActions
