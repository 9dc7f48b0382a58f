// The prompt that tells the player a newer version is in the store.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class UpdatePromptPopupController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<UpdatePromptPopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
