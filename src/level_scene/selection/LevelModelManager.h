// Which level is played now and where its data lies. For each level context it knows the current level
// number, finds the level in the level index, picks the version that fits the player's cohort, loads that
// version's level asset by resource path ("CoreGame\Levels\<folder>\Level<n>",
// "CoreGame\MedalRaceLevels\<folder>\Level<n>", "CoreGame\CatLevels\Pack<p>\Level<s>") and keeps it.
//
// At most one main (also serving NL), one cat-event and one medal-race asset are kept; a new one replaces
// its predecessor. Assets are handed out shared, so a level scene that holds its asset keeps it alive even
// when the manager moves on to the next level. A level that cannot be had (above the build's last level, not
// in the index, a missing or broken file, broken index data) is none; the reason is logged, naming the file
// and field, and kept as LastLoadError until the next level is had. Application-wide, main thread only.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "board/model/data/AssetPaths.h"
#include "board/model/data/LevelDataContainer.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct BuildConfigs;
struct ConfigsContainer;
class IGameStateManager;
}  // namespace tilvane::app
namespace tilvane::board {
class IEntityModelProvider;
class LevelModel;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::level {

class LevelModelManager : public di::IInitializable, public di::IDisposable {
 public:
  LevelModelManager();
  ~LevelModelManager() override;

  void Inject(di::Injector& in);
  // Tools and tests: level files and indexes are read below this folder instead of the assets folder.
  void SetAssetsRoot(std::filesystem::path root) { _assetsRoot = std::move(root); }

  // Follow the player's cohort: a change drops the cached main asset (or, during a level, marks it stale).
  void Initialize() override;
  void Dispose() override;

  // Main, CatEvent, NL and MedalRace; any other context throws std::out_of_range naming "context".
  std::shared_ptr<board::LevelModel> GetCurrentLevelModel(app::CoreLevelContext context);
  // The summary of the current level's cohort version, without loading the asset.
  virtual std::optional<board::LevelModelData> GetCurrentLevelData(app::CoreLevelContext context);
  // The level number the context stands at (CatEvent: the current cat asset's number).
  int GetLevelModelNumber(app::CoreLevelContext context);
  // The number shown to the player; Main and CatEvent read the current asset, which must exist
  // (std::runtime_error otherwise).
  int GetVisualLevelNumber(app::CoreLevelContext context);

  std::shared_ptr<board::LevelModel> GetLevelModel(int levelNumber);
  std::shared_ptr<board::LevelModel> GetMedalRaceLevelModel(int levelNumber);
  // The version of the player's cohort, else the first; none for an empty list.
  std::optional<board::LevelModelData> GetLevelModelData(const std::vector<board::LevelModelData>& versions);

  // The level indexes, read once. An index that cannot be read is logged and serves as an empty one.
  const board::LevelDataContainer& GetLevelDataContainer();
  const board::LevelDataContainer& GetMedalRaceLevelDataContainer();

  // Make a level current (the developer panel): false above the build's last level or without an index entry.
  bool LoadMainLevel(int levelNumber);
  bool LoadMedalRaceLevel(int levelNumber);

  // Why the last level asked for could not be had ("level 5 cannot be loaded: <file>: field '...': ..."); empty
  // once a level was had since.
  const std::string& LastLoadError() const { return _lastLoadError; }

  // The cohort whose folder this is, else the default cohort, else the first; throws std::out_of_range for
  // an index without cohorts.
  std::string GetCohortName(std::string_view folderName);

 private:
  struct Index;
  std::shared_ptr<board::LevelModel> GetCurrentMainLevelModel();
  std::shared_ptr<board::LevelModel> GetCurrentCatLevelModel();
  std::shared_ptr<board::LevelModel> GetCurrentNLLevelModel();
  std::shared_ptr<board::LevelModel> GetCurrentMedalRaceLevelModel();
  const board::LevelDataContainer& GetIndex(Index& index, const std::string& path);
  // The index's folder for the level's versions: the player's cohort row's folder when a version names it
  // (matchByCohortName: when a version names the row's cohort), else the default row's folder.
  std::string ChooseFolder(Index& index, const board::LevelModelVersions& versions, bool matchByCohortName);
  // Loads the asset, logging and returning none on any error.
  std::shared_ptr<board::LevelModel> Load(const std::string& resourcePath);
  void LogLoadError(const std::string& what);
  void ResetLevelOnCohortUpdated();
  bool IsAboveLastLevel(int levelNumber) const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  storage::IPlayerCohort* _cohortManager = nullptr;
  const app::ConfigsContainer* _configsContainer = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  const board::IEntityModelProvider* _entityModels = nullptr;
  std::filesystem::path _assetsRoot = board::AssetPaths::AssetsRoot();

  std::shared_ptr<board::LevelModel> _levelModel;
  std::shared_ptr<board::LevelModel> _catEventLevelModel;
  std::shared_ptr<board::LevelModel> _medalRaceLevelModel;
  std::unique_ptr<Index> _levelDataContainer;
  std::unique_ptr<Index> _medalRaceLevelContainer;
  std::string _lastLoadError;
  bool _setCohortUpdatedFlag = false;
  std::uint64_t _cohortSubscription = 0;
};

}  // namespace tilvane::level
