// The map while popups are on screen. Entering continues the queue; leaving for another state (a popup's
// play button entered LevelStatus) closes the popup on screen and keeps the other entries for later.
#pragma once
#include "app/services/IStateEntity.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class PopupManager;

class PopupState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in) { in(_popupManager); }
  void Initialize() override;
  void Dispose() override;

 private:
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
