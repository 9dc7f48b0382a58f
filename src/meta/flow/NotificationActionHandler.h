// Handles the push notification the game was opened with: a gift code opens the settings (their gift-code
// tab), by the player's leave; other kinds wait for the screens that handle them.
#pragma once
#include <cstdint>

#include "analytics/NotificationMessageManager.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/PopupHandlerLookup.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class NotificationActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_notificationMessageManager)(_popupManager)(_popupHandlers); }

  bool ShouldRun() override { return _notificationMessageManager->HasAnyNotifToHandleInDefaultState(); }
  std::int32_t GetPriority() override { return 4; }

 protected:
  void OnRun() override {
    if (!_notificationMessageManager->HasAnyNotifOfType(analytics::NotificationType::GiftCode)) return;
    ShowPopupByName(*_popupManager, _popupHandlers, "SettingsPopupHandler");
  }

 private:
  analytics::NotificationMessageManager* _notificationMessageManager = nullptr;
  PopupManager* _popupManager = nullptr;
  std::vector<PopupHandler*> _popupHandlers;
};

}  // namespace tilvane::meta
