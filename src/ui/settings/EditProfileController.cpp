#include "ui/settings/EditProfileController.h"

#include "app/config/DesignConfigs.h"
#include "app/services/NameManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "server/ConfigsManager.h"
#include "social/ProfileAvatarManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/settings/INameInputPopups.h"
#include "ui/settings/SettingsTemplates.h"

namespace tilvane::ui {

void EditProfileController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_uiEventManager)(_profileAvatarManager)
      .WithId(SettingsTemplates::ProfileAvatarId, _avatarFactory)
      .Optional(_configsManager)
      .Optional(_profileAvatarsConfig)
      .Optional(_nameInputPopups);
  const app::DesignConfigs* design = _configsManager ? &_configsManager->GetConfigOfType<app::DesignConfigs>() : nullptr;
  if (design != nullptr) _nameLength = design->nameLength;
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  // Names are the player's own text: shown as written.
  _playerNameSubscription = settings.PlayerNameRx.SubscribeToChanges([this](const std::string& name) {
    if (!name.empty() && _nameText != nullptr) _nameText->SetPlainText(app::NameManager::Shorten(name, _nameLength));
  });
  _catNameSubscription = settings.CatNameRx.SubscribeToChanges([this](const std::string& name) {
    if (!name.empty() && catNameText != nullptr) catNameText->SetPlainText(app::NameManager::Shorten(name, _nameLength));
  });
  if (_nameText != nullptr && !settings.PlayerName().empty())
    _nameText->SetPlainText(app::NameManager::Shorten(settings.PlayerName(), _nameLength));
  if (catNameText != nullptr && !settings.CatName().empty())
    catNameText->SetPlainText(app::NameManager::Shorten(settings.CatName(), _nameLength));
  if (design != nullptr && catNameText != nullptr &&
      _playerPrefsManager->TasksData->LastDoneTaskNumber() < design->catNameInputActivationTaskNumber)
    if (engine::Transform* row = catNameText->transform().Parent())
      if (engine::Transform* rowParent = row->Parent()) rowParent->gameObject().SetActive(false);
  _uiEventManager->SetButtonListener(_editNameButton, [this] {
    if (_nameInputPopups != nullptr) _nameInputPopups->ShowNameInput(NameInputType::Player);
  }, true, 0.5f);
  _uiEventManager->SetButtonListener(editCatNameButton, [this] {
    if (_nameInputPopups != nullptr) _nameInputPopups->ShowNameInput(NameInputType::Cat);
  }, true, 0.5f);
}

// The views are made by a factory of their own, so not inside the making of this popup.
void EditProfileController::Start() { MakeProfileAvatars(); }

void EditProfileController::MakeProfileAvatars() {
  if (_profileAvatarsConfig == nullptr) return;
  const storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  const int current = _profileAvatarManager->GetAvatarId(settings.AvatarUrl());
  for (const app::Avatar& avatar : _profileAvatarsConfig->profileAvatars) {
    AvatarControlData data;
    data.hasNotif = settings.HasNewAvatarUnlockedNotifBadge() && avatar.avatarId == settings.NewUnlockedAvatarId();
    data.hasLock = true;
    AvatarController* view = _avatarFactory->Create();
    if (view == nullptr) continue;
    view->Setup(data, [this](int id, AvatarController* clicked) { OnAvatarProfileClick(id, clicked, true); }, avatar);
    if (profileAvatarsContainer != nullptr) view->transform().SetParent(profileAvatarsContainer, false);
    _avatars.push_back(view);
    if (avatar.avatarId == current) OnAvatarProfileClick(avatar.avatarId, view, false);
  }
}

void EditProfileController::OnAvatarProfileClick(int avatarId, AvatarController* avatarController, bool performAnimation) {
  const int current = _profileAvatarManager->GetAvatarId(_playerPrefsManager->SettingsData->AvatarUrl());
  if (avatarId == current && performAnimation) return;
  if (!_profileAvatarManager->IsAvatarUnlocked(avatarId)) {
    ShowLockedText();
    return;
  }
  if (avatarController != nullptr) avatarController->SetAsSelectedAvatar(performAnimation);
  if (_lastSelectedAvatar != nullptr && _lastSelectedAvatar != avatarController) _lastSelectedAvatar->SetAsUnselectAvatar();
  _lastSelectedAvatar = avatarController;
  _profileAvatarManager->SetPlayerAvatarId(avatarId);
}

void EditProfileController::ShowLockedText() {
  if (textCopiedNotifier == nullptr) return;
  auto* rect = textCopiedNotifier->gameObject().GetComponent<gui::RectTransform>();
  textCopiedNotifier->gameObject().SetActive(true);
  textCopiedNotifier->color = engine::Color{1, 1, 1, 0};
  if (rect != nullptr) gui::DOAnchorPos(*rect, {rect->anchoredPosition.x, NoticeHeight}, NoticeInSeconds);
  engine::Ref<gui::Text> notice(textCopiedNotifier);
  gui::DOFade(*textCopiedNotifier, 1.0f, NoticeInSeconds).OnComplete([notice] {
    gui::Text* text = notice.Get();
    if (text == nullptr) return;
    gui::DOFade(*text, 0.0f, NoticeOutSeconds).SetDelay(NoticeHoldSeconds).OnComplete([notice] {
      gui::Text* faded = notice.Get();
      if (faded == nullptr) return;
      if (auto* moved = faded->gameObject().GetComponent<gui::RectTransform>())
        moved->anchoredPosition = {moved->anchoredPosition.x, moved->anchoredPosition.y - 100.0f};
      faded->gameObject().SetActive(false);
    });
  });
}

void EditProfileController::OnClose() { _playerPrefsManager->SettingsData->SetHasNewAvatarUnlockedNotifBadge(false); }

}  // namespace tilvane::ui
