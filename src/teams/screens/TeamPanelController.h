// The team panel popup. Until the team screens arrive it shows its title, the tab it was opened on and a
// close button.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "teams/state/TeamTab.h"
#include "ui/kit/PopupController.h"

namespace tilvane::teams {

class TeamPanelController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<TeamPanelController*, TeamTab> {};
  static constexpr const char* TemplatePath = "UI/Teams/TeamPanel";
  // Registers the panel's template under TemplatePath (once is enough; again replaces it).
  static void RegisterTemplate();

  void Inject(di::Injector& in) { in.Arg(_tab); }
  TeamTab Tab() const { return _tab; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  TeamTab _tab = TeamTab::None;
};

}  // namespace tilvane::teams
