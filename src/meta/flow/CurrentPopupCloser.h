// The map's popup queue behind the settings screens' ICurrentPopupCloser.
#pragma once
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "ui/settings/ICurrentPopupCloser.h"

namespace tilvane::meta {

class CurrentPopupCloser final : public ui::ICurrentPopupCloser {
 public:
  using Interfaces = di::Interfaces<ui::ICurrentPopupCloser>;
  void Inject(di::Injector& in) { in(_popupManager); }
  void CloseCurrentPopup() override { _popupManager->CloseCurrentPopup(); }

 private:
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
