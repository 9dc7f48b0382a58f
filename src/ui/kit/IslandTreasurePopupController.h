// The island treasure event's popup.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class IslandTreasurePopupController : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<IslandTreasurePopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::ui
