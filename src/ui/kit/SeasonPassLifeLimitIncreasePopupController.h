// Tells the player of the season pass's raised life limit.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class SeasonPassLifeLimitIncreasePopupController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassLifeLimitIncreasePopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
