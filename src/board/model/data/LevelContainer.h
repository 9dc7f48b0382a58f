// The level-authoring tool's own records: its level lists and the asset that carries them. The game never reads
// them; they keep the tool's fields so that assets written by it load and save without loss.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/LevelModel.h"
#include "platform/di/Installer.h"

namespace tilvane::board::editor {

// One pack of the cat house's side levels.
struct CatLevelPack {
  std::int32_t packNumber = 0;
  std::vector<board::LevelModel> levels;
};

struct LevelContainer {
  std::int32_t levelsListTabNumber = 0;
  std::int32_t editingLevelTabNumber = 0;
  std::int32_t currentLevelNumber = 0;
  std::int32_t editingLevelNumber = 0;
  std::vector<board::LevelModel> levels;
  std::int32_t editingCatLevelNumber = 0;
  std::int32_t editingCatLevelPack = 0;
  std::vector<CatLevelPack> catLevels;
};

// The tool's asset: the levels being edited and those imported from another project.
struct LevelInstaller {
  LevelContainer levelContainer;
  LevelContainer foreignLevelContainer;
};

// The installer asset the tool's scenes carry; the level data is bound by the level scope, so it binds nothing.
class LevelDataInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override {}
};

}  // namespace tilvane::board::editor
