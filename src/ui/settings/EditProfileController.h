// The profile popup: the player's and the cat's names, each with a button that opens the name input popup,
// and the grid of avatars to choose from. The cat's row shows from the task that names the cat on. A locked
// avatar answers with a short notice and leaves the stored avatar; choosing another stores its id (keeping
// the stored mark). The current avatar is selected silently when the popup opens; closing clears the
// new-avatar badge. Made by its factory from the settings tab; main thread only.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::social {
class ProfileAvatarManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class INameInputPopups;
class UIEventManager;

class EditProfileController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<EditProfileController*> {};
  static constexpr float NoticeHeight = -110.0f;
  static constexpr float NoticeInSeconds = 1.0f;
  static constexpr float NoticeHoldSeconds = 1.0f;
  static constexpr float NoticeOutSeconds = 0.6f;

  gui::Text* _nameText = nullptr;
  gui::Text* catNameText = nullptr;
  gui::Button* _editNameButton = nullptr;
  gui::Button* editCatNameButton = nullptr;
  engine::Transform* profileAvatarsContainer = nullptr;
  gui::Text* textCopiedNotifier = nullptr;

  void Inject(di::Injector& in) override;
  void OnAvatarProfileClick(int avatarId, AvatarController* avatarController, bool performAnimation);

  const std::vector<AvatarController*>& Avatars() const { return _avatars; }
  AvatarController* SelectedAvatar() const { return _lastSelectedAvatar; }

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  void MakeProfileAvatars();
  void ShowLockedText();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  const app::ProfileAvatarsConfig* _profileAvatarsConfig = nullptr;
  social::ProfileAvatarManager* _profileAvatarManager = nullptr;
  INameInputPopups* _nameInputPopups = nullptr;
  AvatarController::Factory* _avatarFactory = nullptr;
  rx::Subscription _playerNameSubscription;
  rx::Subscription _catNameSubscription;
  std::vector<AvatarController*> _avatars;
  AvatarController* _lastSelectedAvatar = nullptr;
  int _nameLength = 12;
};

}  // namespace tilvane::ui
