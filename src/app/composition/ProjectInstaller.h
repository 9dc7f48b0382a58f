// The composition root: binds the application-wide objects in one fixed order. The container starts,
// ticks and disposes them in that same order, so this order is also the start-up order of the game.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::app {

struct AudioPrefabs;
struct BuildConfigs;

class ProjectInstaller final : public di::Installer {
 public:
  // `root` is the context's own object: the components authored on it are found there, and the objects the
  // context makes are put under it.
  ProjectInstaller(di::DiContainer& container, engine::GameObject& root);
  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  void InstallGameStates();
  void InstallAudioManager();
  void InstallNetworkManager();
  void InstallPlayerPrefs();
  void InstallData();
  void InstallTeamData();
  void InstallManagers();
  void InstallTeamFeatureDependencies();
  void InstallHotFixActions();
  void InstallServer();
  void InstallControllers();
  void InstallDebuggerTools();
  void InstallHelpers();
  void InstallAnalyticsManager();
  void InstallNuvelaEvents();
  void InstallAdNetworks();
  void InstallTeamClasses();
  void InstallContextsLoseHandlers();

  engine::GameObject& _root;
  AudioPrefabs* _audioPrefabs = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
