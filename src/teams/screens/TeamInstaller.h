// The team feature's bindings in the map scene, made anew with each load of the map: the panel, its
// managers, the map-side request classes, the scene's team state and the signals of the team screens. Objects
// of the map scene and the panel get this scope's GetMembersNetwork and TeamLeaderboardNetwork; application-
// wide objects keep their own.
//
// Of the view factories only the panel's exists yet; the others are bound with their screens.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::teams {

class TeamInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;

 private:
  void InstallTeamHud();
  void InstallFactories();
  void InstallTeamsTournamentUi();
  void InstallManagers();
  void InstallData();
  void InstallSignals();
  void InstallNetworkHandlers();
  void InstallTeamChestUI();
};

}  // namespace tilvane::teams
