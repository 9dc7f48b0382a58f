// The level's settings popup: music and sound switches saved as they are pressed, a close button and a
// leave-level button. Closing returns to the board; leaving asks for the exit confirmation once it has closed.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreSceneStateManager;

class SettingsPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SettingsPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  std::string musicOnSprite;
  std::string soundOnSprite;
  std::string musicOffSprite;
  std::string soundOffSprite;
  gui::Image* musicImage = nullptr;
  gui::Image* soundImage = nullptr;
  gui::Button* musicButton = nullptr;
  gui::Button* soundButton = nullptr;
  gui::Button* exitButton = nullptr;
  gui::Button* closeButton = nullptr;

  void OnMusicClick();
  void OnSoundClick();
  void OnExitClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  void ShowSwitches();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _isExit = false;
};

}  // namespace tilvane::level
