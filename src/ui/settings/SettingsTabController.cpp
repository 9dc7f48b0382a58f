/*
 * Runs the main settings tab: it flips the saved music and sound switches, draws their state, and
 * opens the other popups through their factories. Inject must run before the click handlers, as it
 * fills the services they use and wires the buttons to them. The saved settings are the only state
 * for the switches; UpdateUI copies them to the view after each change. Services taken as optional
 * may be null, and the handlers test them before use.
 */
#include "ui/settings/SettingsTabController.h"

#include "app/config/BuildConfigs.h"
#include "app/services/LogicUtility.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "social/ProfileAvatarManager.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"
#include "ui/settings/ICurrentPopupCloser.h"

namespace tilvane::ui {

void SettingsTabController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_uiEventManager)(_uiMessageManager)
      .Optional(_logicUtility)
      .Optional(_popupManager)
      .Optional(_buildConfigs)
      .Optional(_serverData)
      .Optional(_languagePopupFactory)
      .Optional(_saveProgressPopupFactory)
      .Optional(_editProfileFactory)
      .Optional(_aboutPopupFactory)
      .Optional(_supportPopups)
      .Optional(_profileAvatarManager);
  _uiEventManager->SetButtonListener(musicButton, [this] { OnMusicClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(supportMailButton, [this] { OnSupportMailClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(soundButton, [this] { OnSoundClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(aboutButton, [this] { OnAboutButtonClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(helpButton, [this] { OnHelpButtonClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(editProfileButton, [this] { OnEditProfileClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(saveProgressButton, [this] { OnSaveProgressClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(languageButton, [this] { OnLanguageClicked(); }, true, 0.5f);
  if (editProfileButtonNotifBadge != nullptr)
    editProfileButtonNotifBadge->SetActive(_playerPrefsManager->SettingsData->HasNewAvatarUnlockedNotifBadge());
  // Without build configs the edition is unknown, and the button is kept disabled as in the
  // domestic edition.
  if (languageButton != nullptr) languageButton->interactable = _buildConfigs != nullptr && _buildConfigs->isForeign;
  UpdateUI();
  ShowProfileAvatar();
}

void SettingsTabController::ShowProfileAvatar() {
  // OnEnable calls this too and may come before Inject, when _playerPrefsManager is still null;
  // Inject then calls it again.
  if (profileAvatar == nullptr || _playerPrefsManager == nullptr) return;
  profileAvatar->SetupAsSelfAvatar();
  // The frame is switched off first and turned on again only for a golden avatar, so a change from
  // a golden avatar to a plain one does not leave the old frame showing.
  if (profileAvatar->goldFrame != nullptr) profileAvatar->goldFrame->SetActive(false);
  if (_profileAvatarManager != nullptr && _profileAvatarManager->IsGoldenAvatar(_playerPrefsManager->SettingsData->AvatarUrl()))
    profileAvatar->ActivateGoldenFrame();
}

void SettingsTabController::UpdateUI() {
  const storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  if (musicButtonImage != nullptr) musicButtonImage->sprite = settings.IsMusicOn() ? musicOnSprite : musicOffSprite;
  if (soundButtonImage != nullptr) soundButtonImage->sprite = settings.IsSoundOn() ? musicOnSprite : musicOffSprite;
  if (musicMuteLine != nullptr) musicMuteLine->SetActive(!settings.IsMusicOn());
  if (soundMuteLine != nullptr) soundMuteLine->SetActive(!settings.IsSoundOn());
}

void SettingsTabController::OnMusicClick() {
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  // The new value is stored before UpdateUI, which reads it back from the settings.
  settings.SetIsMusicOn(!settings.IsMusicOn());
  UpdateUI();
}

void SettingsTabController::OnSoundClick() {
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  settings.SetIsSoundOn(!settings.IsSoundOn());
  UpdateUI();
}

void SettingsTabController::OnEditProfileClicked() {
  // Hides the badge in this view only. The saved flag is not changed here, so the next Inject
  // reads it again.
  if (editProfileButtonNotifBadge != nullptr) editProfileButtonNotifBadge->SetActive(false);
  if (_editProfileFactory != nullptr) _editProfileFactory->Create();
}

void SettingsTabController::OnSaveProgressClicked() {
  const bool signedIn = _serverData != nullptr && (_serverData->IsAuthenticatedGuest || _serverData->IsAuthenticatedUser);
  // A missing popup factory is answered like a missing session, so the click does not pass in
  // silence.
  if (!signedIn || _saveProgressPopupFactory == nullptr) {
    _uiMessageManager->Show(UIMessage::ShowNetworkError);
    return;
  }
  _saveProgressPopupFactory->Create();
}

void SettingsTabController::OnSupportMailClick() {
  if (_logicUtility != nullptr) _logicUtility->SendEmail("");
}

void SettingsTabController::OnHelpButtonClicked() {
  if (_supportPopups != nullptr) _supportPopups->ShowSupportPopup();
}

void SettingsTabController::OnAboutButtonClicked() {
  if (_aboutPopupFactory != nullptr) _aboutPopupFactory->Create();
}

void SettingsTabController::OnLanguageClicked() {
  if (_languagePopupFactory == nullptr) return;
  // The callback captures the closer alone and not this tab, because closing the current popup may
  // destroy the tab while the callback is still to run or running. A null closer makes the
  // callback do nothing.
  ICurrentPopupCloser* closer = _popupManager;
  _languagePopupFactory->Create([closer] {
    if (closer != nullptr) closer->CloseCurrentPopup();
  });
}

}  // namespace tilvane::ui
