/*
 * Sets up the new-avatar popup once on Start: it draws the unlocked avatar, clears the flag that
 * asked for the popup, and binds the button that closes it.
 */
#include "social/screens/NewProfileAvatarUnlockedPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/AvatarController.h"

namespace tilvane::social {

void NewProfileAvatarUnlockedPopupController::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_uiEventManager); }

void NewProfileAvatarUnlockedPopupController::Start() {
  storage::SettingsData* settings = _playerPrefsManager != nullptr ? _playerPrefsManager->SettingsData : nullptr;
  if (settings != nullptr) {
    if (avatarController != nullptr) {
      avatarController->SetupAvatar(settings->NewUnlockedAvatarId());
      avatarController->ActivateGoldenFrame();
    }
    // Cleared even when there is no avatarController to draw with, so the popup is not queued
    // again for the same unlock.
    settings->SetHasNewAvatarUnlockedPopup(false);
  }
  // Bound outside the settings check, so the popup can be closed even without settings.
  const engine::Ref<NewProfileAvatarUnlockedPopupController> self(this);
  BindPress(_uiEventManager, button, [self] {
    if (NewProfileAvatarUnlockedPopupController* me = self.Get()) me->ClosePopup();
  });
}

}  // namespace tilvane::social
