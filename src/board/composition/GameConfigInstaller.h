// The board's fixed tuning: general input and drawing layers, board layout, animation timings and design
// parameters, bound as single instances into the board's scope, in that order, for every system, factory,
// handler and view to receive by injection.
//
// The records belong to the caller (the level scene, a level scope) and must outlive the scope they are bound
// into. Errors: a record the caller did not give throws std::invalid_argument naming it, before anything is
// bound, so the scope is not built; a record file that cannot be read throws its AssetLoadError from Load.
#pragma once
#include <filesystem>

#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/AssetPaths.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/LayoutsConfig.h"
#include "platform/di/Installer.h"

namespace tilvane::board {

// The four records, owned together.
struct GameConfigs {
  GeneralConfig general;
  LayoutsConfig layouts;
  AnimationsConfig animations;
  DesignParameters designParameters;

  // Reads the records in binding order; the first one that cannot be read throws.
  static GameConfigs Load(const std::filesystem::path& assetsRoot = AssetPaths::AssetsRoot());
};

class GameConfigInstaller final : public di::Installer {
 public:
  struct Records {
    GeneralConfig* general = nullptr;
    LayoutsConfig* layouts = nullptr;
    AnimationsConfig* animations = nullptr;
    DesignParameters* designParameters = nullptr;
  };

  GameConfigInstaller(di::DiContainer& container, Records records);
  GameConfigInstaller(di::DiContainer& container, GameConfigs* configs);

  void InstallBindings() override;

 private:
  Records _records;
};

}  // namespace tilvane::board
