// Announces that the super ball event has started.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class SuperBallActivationController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<SuperBallActivationController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
