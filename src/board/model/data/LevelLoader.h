// Level assets and level indexes as JSON files: one file per asset, found by resource path below the
// assets folder ("CoreGame\Levels\<folder>\Level<n>", "CoreGame\MedalRaceLevels\<folder>\Level<n>",
// "CoreGame\CatLevels\Pack<p>\Level<n>"). Bad input, and a level past the limits of LevelBounds (its board's
// size, its counts and layers, its file's size), throws LevelLoadError naming the file and the field.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "board/model/data/AssetPaths.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelModel.h"

namespace tilvane::board {

class IEntityModelProvider;

class LevelLoader {
 public:
  // Resource paths of the shipped level assets.
  static std::string LevelResourcePath(std::string_view folderName, std::int32_t levelNumber);
  static std::string MedalRaceLevelResourcePath(std::string_view folderName, std::int32_t levelNumber);
  static std::string CatLevelResourcePath(std::int32_t packNumber, std::int32_t stepNumber);

  // A level from JSON text; sourceName names the text in errors. Item and tile references are resolved
  // through models, which must outlive the level.
  static LevelModel ParseLevelModel(std::string_view text, const std::string& sourceName,
                                    const IEntityModelProvider& models);
  static LevelModel LoadLevelModel(std::string_view resourcePath, const IEntityModelProvider& models,
                                   const std::filesystem::path& assetsRoot = AssetPaths::AssetsRoot());
  // The JSON form of a level, every field in declared order.
  static std::string LevelModelToJson(const LevelModel& level);

  static LevelDataContainer ParseLevelDataContainer(std::string_view text, const std::string& sourceName);
  static LevelDataContainer LoadLevelDataContainer(std::string_view resourcePath,
                                                   const std::filesystem::path& assetsRoot = AssetPaths::AssetsRoot());
  static std::string LevelDataContainerToJson(const LevelDataContainer& container);
};

// Parsed levels kept for a run, for a process that builds the same levels many times (the headless player):
// each Load hands out a copy of the level parsed the first time, and parses the file again when its time
// or size has changed since. The levels point into `models`, so the cache must not outlive them. Errors are
// those of LevelLoader::LoadLevelModel; a file that fails is not kept.
class LevelCache {
 public:
  explicit LevelCache(const IEntityModelProvider& models,
                      std::filesystem::path assetsRoot = AssetPaths::AssetsRoot());
  LevelCache(const LevelCache&) = delete;
  LevelCache& operator=(const LevelCache&) = delete;

  LevelModel Load(std::string_view resourcePath);
  std::size_t ParseCount() const { return _parses; }

 private:
  struct Entry {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    LevelModel level;
  };

  const IEntityModelProvider& _models;
  std::filesystem::path _assetsRoot;
  std::mutex _mutex;
  std::map<std::string, Entry, std::less<>> _levels;  // by resource path as asked
  std::size_t _parses = 0;
};

}  // namespace tilvane::board
