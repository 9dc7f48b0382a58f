// The team feature's bindings in the map scene, made anew with each load of the map: the panel, its
// managers, the map-side request classes, the scene's team state and the signals of the team screens. Objects
// of the map scene and the panel get this scope's GetMembersNetwork and TeamLeaderboardNetwork; application-
// wide objects keep their own.
//
// The views of the panel's pages and popups are made by factories from their TeamPrefabs paths; the views
// of the rating, badge, tournament and chest screens are bound with those screens.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::teams {

class TeamInstaller final : public di::Installer {
 public:
  // Whether the installer binds the request classes, or its caller does (tests and tools with their own).
  enum class Requests { Bound, FromCaller };
  explicit TeamInstaller(di::DiContainer& container, Requests requests = Requests::Bound)
      : Installer(container), _requests(requests) {}
  void InstallBindings() override;

 private:
  Requests _requests;
  void InstallTeamHud();
  void InstallFactories();
  void InstallChatFactories();
  void InstallTeamsTournamentUi();
  void InstallManagers();
  void InstallData();
  void InstallSignals();
  void InstallNetworkHandlers();
  void InstallTeamChestUI();
};

}  // namespace tilvane::teams
