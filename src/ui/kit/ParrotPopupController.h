// The parrot progression event's popup.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class ParrotPopupController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<ParrotPopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
