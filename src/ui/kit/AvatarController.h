// The avatar view of every list, row and popup that shows a player: the avatar's picture, a white or gold
// frame, the check mark of the chosen avatar, a lock on one not yet earned and the new-avatar badge.
//
// A list's view is made by its factory and then given the avatar, its control data and the press action
// (Setup); a view inside another template is set up by its owner, or by itself with `selfSetupAutomatically`
// (the player's own avatar with the white frame). A press on a locked avatar hides the button for 3 s; locked or not, the press
// action then gets the avatar id and the view.
#pragma once
#include <functional>
#include <optional>

#include "app/config/ProfileAvatarsConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/AvatarControlData.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::social {
class ProfileAvatarManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;

class AvatarController : public engine::Component, public di::IInjectable {
 public:
  using OnClickAction = std::function<void(int, AvatarController*)>;
  class Factory : public di::PlaceholderFactory<AvatarController*> {};

  // How much a chosen avatar dips when it is picked, and for how long each way.
  static constexpr float SelectedPunchScale = 0.94f;
  static constexpr float SelectedPunchSeconds = 0.1f;
  static constexpr float LockedButtonHiddenSeconds = 3.0f;

  // Set by the template; each may be missing (goldFrame often is).
  gui::Image* profileImage = nullptr;
  gui::Button* button = nullptr;
  engine::GameObject* checkMark = nullptr;
  engine::GameObject* whiteFrame = nullptr;
  engine::GameObject* goldFrame = nullptr;
  engine::GameObject* lockImage = nullptr;
  engine::GameObject* notifBadge = nullptr;
  bool selfSetupAutomatically = false;

  void Inject(di::Injector& in) override;
  // A list's avatar: shows it with its lock and badge, and binds the press to `onClick`.
  void Setup(AvatarControlData controlData, OnClickAction onClick, const app::Avatar& avatar);

  void SetupAvatar(int avatarId);
  void SetupAsSelfAvatar();
  void ActivateGoldenFrame();
  void ActivateWhiteFrame();
  void SetAsSelectedAvatar(bool performAnimation);
  void SetAsUnselectAvatar();

  const std::optional<AvatarControlData>& ControlData() const { return _avatarControlData; }
  const std::optional<app::Avatar>& Avatar() const { return _avatarData; }
  bool IsSelected() const { return _selected; }
  void OnPressed();

 protected:
  void Start() override;

 private:
  bool IsLocked() const;

  std::optional<app::Avatar> _avatarData;
  std::optional<AvatarControlData> _avatarControlData;
  std::function<void(int, AvatarController*)> _onClick;
  social::ProfileAvatarManager* _profileAvatarManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ProfileAvatarsConfig* _profileAvatarsConfig = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  bool _selected = false;
};

}  // namespace tilvane::ui
