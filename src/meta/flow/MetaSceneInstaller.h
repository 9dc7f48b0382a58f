// The map scene's composition root: everything that lives only as long as one visit of the map. It binds,
// in this order, the state machine with the popup queue, the automatic-action manager, the letter and
// map-area managers and the state objects (each state object visible only to the state machine), the
// automatic actions in their list order with the idle map's job manager, then the popup handlers in their
// list order (the queue's tie-break order) with the task and squid-game states among them, and the passes'
// action last; then the factories of the map's popups and views, each from its UIPrefabs template; then the
// renovation game (MetaGameInstaller) and the splash actions (through SplashActionsInstaller). The container
// initialises the state machine once the scene's objects exist, which enters the splash on the run's first
// visit and Default otherwise.
//
// A factory whose UIPrefabs field is empty, or whose template is not registered, is an error naming the
// field when the scene is composed, not at its first Create.
//
// Until their features bind them application-wide, the map supplies the shop's Default-state notices and
// stand-ins for the pre-level, mini-game pre-level and lucky-bet popup factories, which report that the
// popup is not available and make nothing; and the team panel with its minimal popup.
#pragma once
#include <string>
#include <string_view>

#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::app {
struct OffersConfig;
struct UIPrefabs;
}

namespace tilvane::meta {

class IMapSplashInstaller;

class MetaSceneInstaller final : public di::Installer {
 public:
  using Installer::Installer;

  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  void InstallStates();
  void InstallAutomaticActions();
  void InstallFactories();
  void InstallCataloguePopups();
  template <class TPopup>
  void BindTitledPopup(std::string_view field, const std::string& path, const char* titleKey);
  void InstallPassScreens(const app::UIPrefabs& p);
  void InstallMissionLeagueScreens(const app::UIPrefabs& p);
  void InstallSocialScreens(const app::UIPrefabs& p);
  void InstallMedalRaceScreens(const app::UIPrefabs& p);
  void InstallRaceScreens(const app::UIPrefabs& p);
  void InstallSplashActions();
  void InstallApplicationStandIns();
  void InstallTeamPanel();
  void InstallSettings();

  // The template path of a factory's UIPrefabs field; throws naming the field when it is empty or no
  // template is registered under it.
  const std::string& TemplatePath(std::string_view field, const std::string& path) const;

  app::UIPrefabs* _uiPrefabs = nullptr;
  const app::OffersConfig* _offersConfig = nullptr;
  IMapSplashInstaller* _mapSplashInstaller = nullptr;
};

}  // namespace tilvane::meta
