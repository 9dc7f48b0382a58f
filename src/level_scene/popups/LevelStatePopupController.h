// A popup of the level scene that one button of its own drives. The button is wired through the interface
// hub with the popups' tap guard; once the popup has closed, the level's popup states go on to the state the
// popup names at that moment.
#pragma once
#include <functional>

#include "board/model/core/CoreSceneState.h"
#include "platform/di/IInjectable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreSceneStateManager;

class LevelStatePopupController : public ui::PopupController, public di::IInjectable {
 public:
  static constexpr float TapGuard = 0.5f;

  void Inject(di::Injector& in) override;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  // Where the level goes once the popup has closed.
  virtual board::CoreSceneState StateAfterClose() const = 0;
  void ListenTo(gui::Button* button, std::function<void()> onClick);

  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::level
