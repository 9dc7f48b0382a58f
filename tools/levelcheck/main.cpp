// tilvane-levelcheck [ASSETS]
//
// Loads every level of the shipped level index (ASSETS/CoreGame/Levels/LevelDataContainer.json), each version in
// its cohort's folder, and lists, one a line as "file: field: problem", every level that does not load and every
// record that names a cell without its piece. Exit status 0 when nothing is listed, 1 otherwise.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "LevelRecordCheck.h"
#include "tilvane/AssetsDir.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Items.h"

namespace {

int Run(int argc, char** argv) {
  std::filesystem::path assets = TILVANE_DEFAULT_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << "usage: tilvane-levelcheck [ASSETS]\n";
      return 0;
    }
    assets = arg;
  }
  using tilvane::board::LevelLoader;
  const std::unique_ptr<tilvane::board::Items> items = tilvane::board::Items::Load("config\\board\\Items", assets);
  const tilvane::board::LevelDataContainer index =
      LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer", assets);
  int listed = 0, checked = 0;
  for (const auto& level : index.levelData) {
    for (const auto& version : level.versions) {
      const auto* cohort = index.GetLevelCohortData(version.cohort);
      if (!cohort) cohort = index.GetDefaultCohortData();
      const std::string folder = cohort ? cohort->folderName : version.cohort;
      const std::string path = LevelLoader::LevelResourcePath(folder, level.levelNumber);
      const std::string file = "CoreGame/Levels/" + folder + "/Level" + std::to_string(level.levelNumber) + ".json";
      ++checked;
      try {
        const tilvane::board::LevelModel model = LevelLoader::LoadLevelModel(path, *items, assets);
        for (const auto& finding : tilvane::levelcheck::CheckPieceRecords(model)) {
          std::cout << file << ": " << finding.field << ": " << finding.problem << "\n";
          ++listed;
        }
      } catch (const std::exception& e) {
        std::cout << file << ": " << e.what() << "\n";
        ++listed;
      }
    }
  }
  std::cerr << checked << " levels checked, " << listed << " problems\n";
  return listed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tilvane-levelcheck: " << e.what() << "\n";
    return 2;
  }
}
