// Runs its action again each frame in which the last run has ended.
#pragma once
#include "ui/kit/actions/SingleActionActor.h"

namespace tilvane::ui::GameActions {

class LoopActor : public SingleActionActor {
 public:
  const async::Task<>& ActTask() const { return _actTask; }

 protected:
  void Update() override;

 private:
  async::Task<> _actTask;
};

}  // namespace tilvane::ui::GameActions
