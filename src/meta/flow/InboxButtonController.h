// The HUD's inbox button: the HUD shows it while the inbox holds a letter, its count of unread letters ("9+"
// above nine) follows the inbox while the button is enabled, and its tap opens the letter popup with the
// letter the inbox gives next.
#pragma once
#include <cstdint>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class LetterManager;
class PopupManager;

class InboxButtonController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template; without a button the object's own is used.
  gui::Button* button = nullptr;
  gui::Text* unreadLetterText = nullptr;

  void Inject(di::Injector& in) override;
  void OnClick();
  static std::string CountText(int letters);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCount();

  PopupManager* _popupManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  LetterManager* _letterManager = nullptr;
  std::uint64_t _countHandler = 0;
};

}  // namespace tilvane::meta
