// Shows the level's messages of one stage one after another. ShowCoreMessages takes the bound handlers of the
// stage whose condition holds, highest priority first (equal priorities keep their binding order), and runs
// the first; each message calls Dispose when it is done, which runs the next. A stage with no message ends
// at once. Showing a stage while another's queue runs replaces that queue: the running message finishes on
// its own, the rest of the old stage is dropped. Scene-scoped.
#pragma once
#include <memory>
#include <vector>

#include "level_scene/CoreMessageHandler.h"
#include "platform/di/IInjectable.h"

namespace tilvane::level {

class CoreMessageExhibitionsManager : public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  void ShowCoreMessages(CoreMessageStage stage);
  // The running message is done: the next one of the queue runs, if any.
  void Dispose();

  // The messages still to finish, the running one first.
  const std::vector<CoreMessageHandler*>& Queue() const { return _queue; }
  // Expires with the manager: a delayed call that outlives the scene checks it first.
  std::weak_ptr<const int> Lifetime() const { return _lifetime; }

 private:
  std::vector<CoreMessageHandler*> _handlers;
  std::vector<CoreMessageHandler*> _queue;
  std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace tilvane::level
