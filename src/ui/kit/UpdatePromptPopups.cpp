/*
 * Makes the prompt through the injected factory and hands it both actions, so Inject must run
 * before Show.
 */
#include "ui/kit/UpdatePromptPopups.h"

#include "platform/di/Injector.h"

namespace tilvane::ui {

void UpdatePromptPopups::Inject(di::Injector& in) { in(_factory); }

void UpdatePromptPopups::Show(std::function<void()> updateAction, std::function<void()> onComplete, bool isForced) {
  UpdatePromptPopupController* prompt = _factory->Create();
  if (prompt == nullptr) {
    // With no prompt there is no close to wait for, so completion is reported at once and the
    // update action is dropped.
    if (onComplete) onComplete();
    return;
  }
  prompt->Setup(std::move(updateAction), std::move(onComplete), isForced);
}

}  // namespace tilvane::ui
