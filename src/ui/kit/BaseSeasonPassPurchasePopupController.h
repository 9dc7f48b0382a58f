// Sells the golden pass of the season pass or of the reward pass, each from its own template.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class BaseSeasonPassPurchasePopupController : public PopupController {
 public:
  static constexpr const char* SeasonPassId = "SeasonPass";
  static constexpr const char* RewardPassId = "RewardPass";

  class Factory : public di::PlaceholderFactory<BaseSeasonPassPurchasePopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
