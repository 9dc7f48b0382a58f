// The popup that announces a newly unlocked avatar (SettingsData.NewUnlockedAvatarId) in the gold frame. The
// map's queue shows it while SettingsData.HasNewAvatarUnlockedPopup is set; opening it clears the flag.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class AvatarController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class NewProfileAvatarUnlockedPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewProfileAvatarUnlockedPopupController*> {};

  ui::AvatarController* avatarController = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::social
