// The fixed popup with the cat that tells the player there is no connection. It has nothing of its own
// to do: the shared popup life shows and closes it.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class ErrorMessageWithCatController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<ErrorMessageWithCatController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
