// Tells the player of the season pass's extra-move booster.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class SeasonPassExtraMoveBoosterPopupController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassExtraMoveBoosterPopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
