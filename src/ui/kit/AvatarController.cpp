/*
 * Shows one avatar with its frames, badge, lock and check mark, and reports presses to the owner's
 * callback. Setup stores the avatar, marks and callback, while the self-avatar path takes its id
 * from the saved settings; both end in SetupAvatar, which paints the widgets. Start paints again
 * if an avatar is known and connects the button. Most widget pointers may be null, and those parts
 * are then skipped.
 */
#include "ui/kit/AvatarController.h"

#include <string>

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "social/ProfileAvatarManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void AvatarController::Inject(di::Injector& in) {
  in.Optional(_profileAvatarManager).Optional(_playerPrefsManager).Optional(_profileAvatarsConfig).Optional(_uiEventManager);
  if (checkMark != nullptr) checkMark->SetActive(false);
  // This needs the managers injected above, because the player's avatar is found through them.
  if (selfSetupAutomatically) SetupAsSelfAvatar();
}

void AvatarController::Setup(AvatarControlData controlData, OnClickAction onClick, const app::Avatar& avatar) {
  _avatarControlData = controlData;
  _onClick = std::move(onClick);
  _avatarData = avatar;
  SetupAvatar(avatar.avatarId);
}

bool AvatarController::IsLocked() const {
  // Without avatar data or a profile manager the avatar counts as unlocked.
  return _avatarData && _profileAvatarManager != nullptr && !_profileAvatarManager->IsAvatarUnlocked(_avatarData->avatarId);
}

void AvatarController::SetupAvatar(int avatarId) {
  // The manager may answer with a different id to show; the data, the sprite and the lock below
  // then follow that id.
  const int shown = _profileAvatarManager != nullptr ? _profileAvatarManager->ShownAvatarId(avatarId) : avatarId;
  if (_profileAvatarsConfig != nullptr) {
    // An id unknown to the configuration leaves the earlier avatar data in place, though the
    // sprite still uses the new id.
    if (const app::Avatar* avatar = _profileAvatarsConfig->GetAvatarWithId(shown)) _avatarData = *avatar;
  }
  if (profileImage != nullptr) profileImage->sprite = social::ProfileAvatarManager::BuiltInSpritePrefix + std::to_string(shown);
  // The lock needs both the owner's mark and an avatar that is still locked, so it disappears on
  // the next repaint after unlocking. It is judged after the data was replaced, because IsLocked
  // reads that data.
  if (lockImage != nullptr) lockImage->SetActive(_avatarControlData && _avatarControlData->hasLock && IsLocked());
  if (notifBadge != nullptr) notifBadge->SetActive(_avatarControlData && _avatarControlData->hasNotif);
}

void AvatarController::SetupAsSelfAvatar() {
  const std::string url = _playerPrefsManager != nullptr && _playerPrefsManager->SettingsData != nullptr
                              ? _playerPrefsManager->SettingsData->AvatarUrl()
                              : std::string();
  // Without a profile manager the id falls back to 0.
  SetupAvatar(_profileAvatarManager != nullptr ? _profileAvatarManager->GetAvatarId(url) : 0);
  ActivateWhiteFrame();
}

void AvatarController::ActivateGoldenFrame() {
  if (goldFrame != nullptr) goldFrame->SetActive(true);
}

void AvatarController::ActivateWhiteFrame() {
  if (whiteFrame != nullptr) whiteFrame->SetActive(true);
}

void AvatarController::SetAsSelectedAvatar(bool performAnimation) {
  _selected = true;
  if (whiteFrame != nullptr) whiteFrame->SetActive(true);
  if (checkMark != nullptr) checkMark->SetActive(true);
  if (!performAnimation) return;
  // The scale goes to the punch value and back to 1, taking twice SelectedPunchSeconds in total; 1
  // is thus the assumed resting scale.
  tween::NewSequence()
      .Append(gui::DOScale(transform(), SelectedPunchScale, SelectedPunchSeconds))
      .Append(gui::DOScale(transform(), 1.0f, SelectedPunchSeconds));
}

void AvatarController::SetAsUnselectAvatar() {
  _selected = false;
  if (whiteFrame != nullptr) whiteFrame->SetActive(false);
  if (checkMark != nullptr) checkMark->SetActive(false);
}

void AvatarController::Start() {
  if (_avatarData) SetupAvatar(_avatarData->avatarId);
  // The listener holds a checked reference instead of a bare pointer, so a press arriving after
  // this component is gone does nothing.
  const engine::Ref<AvatarController> self(this);
  auto press = [self] {
    if (AvatarController* me = self.Get()) me->OnPressed();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, press, true, 0.5f);
  else if (button != nullptr) button->onClick.Add(press);
}

void AvatarController::OnPressed() {
  if (IsLocked() && button != nullptr) {
    // A locked avatar's button rests a while, so repeated taps do not stack up the locked notice.
    button->gameObject().SetActive(false);
    const engine::Ref<gui::Button> hidden(button);
    // The button is passed as a parameter, not captured: a coroutine keeps its parameters across
    // the wait, while the temporary lambda and its captures would be gone by then.
    [](engine::Ref<gui::Button> button) -> async::Task<> {
      co_await async::Delay(LockedButtonHiddenSeconds);
      // The button may have been destroyed during the delay, so it is looked up again.
      if (gui::Button* b = button.Get()) b->gameObject().SetActive(true);
    }(hidden).Forget();
  }
  // Locked avatars reach the callback too, so the owner can respond to the press.
  if (_onClick && _avatarData) _onClick(_avatarData->avatarId, this);
}

}  // namespace tilvane::ui
