// The popup that tells a signed-in player, or a guest with a session, how their progress is kept with their
// account. It has no behaviour of its own: its template carries what it shows, and its corner button closes
// it. Opened from the map splash's sign-in button (and the settings' save-progress button).
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class SaveProgressPopupController final : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<SaveProgressPopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
