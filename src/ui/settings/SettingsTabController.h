// The settings popup's Main tab: the music and sound switches (one pair of on/off sprites for both, and a
// mute line while a sound is off), the profile, save-progress, support-mail, about and language buttons.
// Saving progress needs a signed-in user or a guest with a session, else the network error is shown; the
// language button works in the foreign edition only, and its popup closes the settings popup (through the
// map's popup queue) before the texts change. Its buttons are wired when it is made; main thread only.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "ui/kit/SaveProgressPopupController.h"
#include "ui/settings/AboutPopupController.h"
#include "ui/settings/EditProfileController.h"
#include "ui/settings/ISupportPopups.h"
#include "ui/settings/LocaleSelectionPopupController.h"

namespace tilvane::app {
struct BuildConfigs;
class LogicUtility;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::social {
class ProfileAvatarManager;
}

namespace tilvane::ui {

class AvatarController;
class ICurrentPopupCloser;
class UIEventManager;
class UIMessageManager;

class SettingsTabController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::Button* editProfileButton = nullptr;
  gui::Button* saveProgressButton = nullptr;
  gui::Button* musicButton = nullptr;
  gui::Button* supportMailButton = nullptr;
  gui::Button* soundButton = nullptr;
  gui::Button* aboutButton = nullptr;
  // The help centre's questions and answers, beside the support mail.
  gui::Button* helpButton = nullptr;
  gui::Button* languageButton = nullptr;
  engine::GameObject* editProfileButtonNotifBadge = nullptr;
  // The player's own avatar on the profile button; may be missing.
  AvatarController* profileAvatar = nullptr;
  gui::Image* musicButtonImage = nullptr;
  gui::Image* soundButtonImage = nullptr;
  std::string musicOnSprite;
  std::string musicOffSprite;
  engine::GameObject* musicMuteLine = nullptr;
  engine::GameObject* soundMuteLine = nullptr;

  void Inject(di::Injector& in) override;

  void UpdateUI();
  // Each time the tab shows: the profile button's avatar is the player's own, golden while it is.
  void ShowProfileAvatar();
  void OnMusicClick();
  void OnSoundClick();
  void OnEditProfileClicked();
  void OnSaveProgressClicked();
  void OnSupportMailClick();
  void OnAboutButtonClicked();
  void OnHelpButtonClicked();
  void OnLanguageClicked();

 protected:
  void OnEnable() override { ShowProfileAvatar(); }

 private:
  social::ProfileAvatarManager* _profileAvatarManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  UIMessageManager* _uiMessageManager = nullptr;
  const app::LogicUtility* _logicUtility = nullptr;
  ICurrentPopupCloser* _popupManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  const server::ServerData* _serverData = nullptr;
  LocaleSelectionPopupController::Factory* _languagePopupFactory = nullptr;
  SaveProgressPopupController::Factory* _saveProgressPopupFactory = nullptr;
  EditProfileController::Factory* _editProfileFactory = nullptr;
  AboutPopupController::Factory* _aboutPopupFactory = nullptr;
  ISupportPopups* _supportPopups = nullptr;
};

}  // namespace tilvane::ui
