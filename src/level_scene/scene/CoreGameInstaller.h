// The level's flow: its camera, the flow state machine with its six states, and the level being played, taken
// from the level choice for the context the game entered the level scene with. Without a level choice (tools
// and tests that build a bare scene) the level is an empty one. A level started again right after it was
// played (a retry) is dealt from the seed it was first dealt from, so the player meets the same board.
#pragma once
#include <memory>

#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::level {

class LevelModelManager;

class CoreGameInstaller final : public di::Installer {
 public:
  using Installer::Installer;

  void Inject(di::Injector& in);
  void InstallBindings() override;

  // The level bound by the last InstallBindings; none before it, or when the level choice had none.
  board::LevelModel* Level() const { return _levelModel.get(); }

 private:
  void DealFromTheLevelsSeed();

  LevelModelManager* _levelModelManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  std::shared_ptr<board::LevelModel> _levelModel;  // kept alive with the scene
};

}  // namespace tilvane::level
