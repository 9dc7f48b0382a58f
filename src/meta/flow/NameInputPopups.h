// The map's name input popup behind the profile popup's INameInputPopups: unforced, not from a task.
#pragma once
#include "meta/flow/NameInputPopupController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "ui/settings/INameInputPopups.h"

namespace tilvane::meta {

class NameInputPopups final : public ui::INameInputPopups {
 public:
  using Interfaces = di::Interfaces<ui::INameInputPopups>;
  void Inject(di::Injector& in) { in(_nameInputFactory); }
  void ShowNameInput(ui::NameInputType type) override { _nameInputFactory->Create(type, false, false); }

 private:
  NameInputPopupController::Factory* _nameInputFactory = nullptr;
};

}  // namespace tilvane::meta
