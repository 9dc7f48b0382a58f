// The team button of the map's heads-up display: the team's badge with a team, an empty badge without one. It
// is a small screen canvas of its own on an object the team installer makes with each map scene; it builds
// its widgets when it is given its services, unless they were set already.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Component.h"
#include "teams/screens/ITeamHUDButtonController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamHUDButtonController final : public engine::Component,
                                      public di::IInjectable,
                                      public ITeamHUDButtonController {
 public:
  using Interfaces = di::Interfaces<ITeamHUDButtonController>;

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Button* button = nullptr;
  engine::GameObject* teamBadge = nullptr;
  engine::GameObject* emptyTeamBadge = nullptr;
  TeamBadgePopUpController* teamBadgePopUpController = nullptr;

  core::Event<>& ButtonPressed() override { return _buttonPressed; }
  void SetTeamBadge(const TeamBadgeModel& model) override;
  void SetActivationState(bool hasTeam) override;
  void ActivateOrDeActivateButton(bool active) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  core::Event<> _buttonPressed;
};

}  // namespace tilvane::teams
