// The board scope of a level scene: its containers, input commands, records, every board system with its
// dependents, the presentation handlers, managers, handlers, calculators, helpers and factories. The bindings
// live as long as the level scene. The scheduler itself is a scene object of the level scene; it receives the
// systems bound here, in the board's fixed order.
#pragma once
#include "board/model/data/ExplosionType.h"
#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board {
struct CoreGamePrefabs;
}

namespace tilvane::level {

class GameplayInstaller final : public di::Installer {
 public:
  // effectsContainer: the scene transform under which rainbow-target views are made.
  explicit GameplayInstaller(di::DiContainer& container, engine::Transform* effectsContainer = nullptr);

  void Inject(di::Injector& in);
  // A level context without a win handler (anything but Main, CatEvent, NL and MedalRace) throws
  // std::out_of_range and the level scope is not built.
  void InstallBindings() override;

  engine::Transform* effectsContainer;

 private:
  void InstallContainers();
  void InstallCommands();
  void InstallData();
  void InstallSystems();
  void InstallSchedulerOrder();
  void InstallPresentationHandlers();
  void InstallManagers();
  void InstallHandlers();
  void InstallWinHandler();
  void InstallCalculators();
  void InstallHelpers();
  void InstallFactories();
  void InstallEffectFactories();
  void InstallOthers();
  template <class THandler>
  void BindExplosionHandler(board::ExplosionType type);
  template <class THandler>
  void BindCombinationHandler(board::ExplosionType type);

  board::CoreGamePrefabs* _coreGamePrefabs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

}  // namespace tilvane::level
