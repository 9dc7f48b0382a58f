// The team information popup, opened by the team panel's info button through the map's popup queue: what a
// team is for, written in its template. It has no behaviour of its own beyond the popup base.
#pragma once
#include <string_view>

#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::teams {

class TeamInfoPopUpController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<TeamInfoPopUpController*> {};
  static void RegisterTemplate(std::string_view path);

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::teams
