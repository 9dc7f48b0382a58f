// The team chest's rules page: a static popup opened from the main popup's information button.
#pragma once
#include <string_view>

#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::teams {

class TeamChestInfoPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<TeamChestInfoPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::teams
