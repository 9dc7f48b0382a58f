// The small popup that invites a player without a team to join one: its join button opens the team panel on
// the Join page. The map's popup queue shows it by itself once (TeamPreJoinPopupHandler).
#pragma once
#include <string_view>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamPanelManager;

class TeamPreJoinPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamPreJoinPopupController*> {};
  // Registers the popup's template at `path`; nothing when one is registered there already.
  static void RegisterTemplate(std::string_view path);

  // Set with the template.
  gui::Button* joinButton = nullptr;

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  TeamPanelManager* _teamPanelManager = nullptr;
};

}  // namespace tilvane::teams
