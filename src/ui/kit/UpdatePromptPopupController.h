// The prompt that tells the player a newer version is in the store. The update manager makes it and calls
// Setup right away: the update button runs the update action; the cancel button (hidden for a forced update,
// which stays until the update leaves the game) closes the prompt; closing runs the close action.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class UIEventManager;

class UpdatePromptPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<UpdatePromptPopupController*> {};

  gui::Button* updateButton = nullptr;
  gui::Button* cancelButton = nullptr;
  // The frame's corner close; hidden with the cancel button.
  gui::Button* closeButton = nullptr;

  void Inject(di::Injector& in) override;
  void Setup(std::function<void()> updateAction, std::function<void()> closeAction, bool isForced);

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 private:
  UIEventManager* _uiEventManager = nullptr;
  std::function<void()> _closeAction;
};

}  // namespace tilvane::ui
