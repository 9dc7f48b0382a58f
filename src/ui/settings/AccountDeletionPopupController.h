// Deletes the player's account once the player has ticked all three check boxes: the delete button is
// interactable only then. Delete sends the request and leaves the popup open (the account manager restarts
// the game on success and tells the player of a failure); cancel closes it. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Toggle;
}  // namespace tilvane::gui

namespace tilvane::ui {

class IAccountActions;
class UIEventManager;

class AccountDeletionPopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<AccountDeletionPopupController*> {};

  gui::Toggle* checkbox1 = nullptr;
  gui::Toggle* checkbox2 = nullptr;
  gui::Toggle* checkbox3 = nullptr;
  gui::Button* deleteButton = nullptr;
  gui::Button* cancelButton = nullptr;

  void Inject(di::Injector& in) override;
  void OnToggleChanged();
  void OnDeleteClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  bool AllTicked() const { return _condition1 && _condition2 && _condition3; }

  IAccountActions* _accountManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  bool _condition1 = false;
  bool _condition2 = false;
  bool _condition3 = false;
};

}  // namespace tilvane::ui
