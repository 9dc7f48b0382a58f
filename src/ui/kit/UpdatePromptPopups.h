// The update manager's prompt view (app::IUpdatePrompt): makes the update prompt and sets it up.
#pragma once
#include "app/services/IUpdateDataStore.h"
#include "platform/di/Interfaces.h"
#include "ui/kit/UpdatePromptPopupController.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::ui {

class UpdatePromptPopups final : public app::IUpdatePrompt {
 public:
  using Interfaces = di::Interfaces<app::IUpdatePrompt>;
  void Inject(di::Injector& in);
  void Show(std::function<void()> updateAction, std::function<void()> onComplete, bool isForced) override;

 private:
  UpdatePromptPopupController::Factory* _factory = nullptr;
};

}  // namespace tilvane::ui
