// The player id label (for support requests): the player's backend user name, and a button that copies it
// to the clipboard with a short "copied" notice. Without a user name the label removes itself.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class HorizontalLayoutGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;

class NakamaIpController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr float NoticeHeight = -110.0f;
  static constexpr float NoticeInSeconds = 1.0f;
  static constexpr float NoticeHoldSeconds = 1.0f;
  static constexpr float NoticeOutSeconds = 0.6f;

  gui::Text* nakamaIpText = nullptr;
  gui::Button* ipButton = nullptr;
  gui::Text* textCopiedNotifier = nullptr;
  gui::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;

  void Inject(di::Injector& in) override;
  void CopyNakamaIp();
  const std::string& Shown() const { return _nakamaIp; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void ShowTextCopiedAnimation();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  std::string _nakamaIp;
  // Frame ends left before the layout is switched off (then on again after five more).
  int _layoutFramesLeft = -1;
  bool _layoutOff = false;
};

}  // namespace tilvane::ui
