// The teams tournament's explanation, opened over the standings by its info button; it has no behaviour of
// its own.
#pragma once
#include <string_view>

#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::teams {

class TeamsTournamentInfoPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<TeamsTournamentInfoPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::teams
