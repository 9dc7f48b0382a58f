// The last screen before a mini-game level: play starts the level, skip asks first and closes once the
// skip is confirmed. Both buttons act only while a mini-game level waits, and each ignores a second tap
// within half a second. The close action given at creation runs when the popup closes, however it closes.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class IMiniGameLevelPrompt;
class UIEventManager;

class MiniGamePreLevelPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MiniGamePreLevelPopupController*, std::function<void()>> {};

  static constexpr float ButtonGuardSeconds = 0.5f;

  // The popup's template: a panel with the rewards preview, play and skip.
  static void BuildTemplate(engine::GameObject& root);

  void Inject(di::Injector& in) override;

  const std::function<void()>& OnClose() const { return _onClose; }

  // Set by the template.
  gui::Button* playButton = nullptr;
  gui::Button* skipButton = nullptr;

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  std::function<void()> _onClose;
  IMiniGameLevelPrompt* _miniGame = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  bool _closed = false;
};

}  // namespace tilvane::ui
