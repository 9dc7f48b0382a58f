/*
 * Finds the level asset to play for a level context and caches the main and medal-race ones. A
 * request takes the current number from the player's stored progress, looks it up in an index read
 * on first use, picks a cohort's folder and loads the asset from there. Cat-event levels skip the
 * index and load by pack and step. Failed loads are logged, leave their text in _lastLoadError and
 * yield null, so callers must check the model. Cohort changes reach the cached main level only
 * after Initialize has subscribed to them.
 */
#include "level_scene/selection/LevelModelManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/config/CohortEntities.h"
#include "app/config/ConfigsContainer.h"
#include "app/services/IGameStateManager.h"
#include "app/services/LogHelper.h"
#include "board/model/data/AssetLoadError.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/MedalRaceData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::level {

using app::CoreLevelContext;
using board::LevelModel;

// A level index with its read state. source keeps the path it was read from, so that errors about
// its rows can name the asset; it is empty until GetIndex has run.
struct LevelModelManager::Index {
  bool loaded = false;
  std::string source;
  board::LevelDataContainer container;
};

namespace {

// Being noreturn, it lets the switches below end in it without returning a value.
[[noreturn]] void ThrowContext(CoreLevelContext context) {
  throw std::out_of_range("context: level context " + std::to_string(static_cast<int>(context)) + " has no levels");
}

}  // namespace

void LevelModelManager::LogLoadError(const std::string& what) {
  _lastLoadError = what;
  app::LogHelper::WriteError("[LevelModelManager]: " + what);
}

LevelModelManager::LevelModelManager()
    : _levelDataContainer(std::make_unique<Index>()), _medalRaceLevelContainer(std::make_unique<Index>()) {}
LevelModelManager::~LevelModelManager() = default;

void LevelModelManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_cohortManager)(_configsContainer)(_buildConfigs)(_gameStateManager)(_entityModels);
}

// A subscription id of 0 means not subscribed, so a repeated call adds no second handler. The
// handler captures this, so Dispose has to run before the manager is destroyed.
void LevelModelManager::Initialize() {
  if (_cohortSubscription == 0) _cohortSubscription = _cohortManager->OnCohortSet.Add([this] { ResetLevelOnCohortUpdated(); });
}

void LevelModelManager::Dispose() {
  if (_cohortSubscription != 0) _cohortManager->OnCohortSet.Remove(std::exchange(_cohortSubscription, 0));
}

void LevelModelManager::ResetLevelOnCohortUpdated() {
  // The running level keeps its asset; the next request after it loads the new cohort's.
  if (_gameStateManager->CurrentState().Value() == app::GameState::CoreGame) {
    _setCohortUpdatedFlag = true;
  } else {
    _levelModel.reset();
  }
}

// The limit itself is still playable: with lastLevelLimit 500, level 500 passes and 501 is above.
bool LevelModelManager::IsAboveLastLevel(int levelNumber) const { return levelNumber > _buildConfigs->lastLevelLimit; }

// Clears the last error first, so a null result with no error text means the number is above the
// limit or has no entry in the index.
std::shared_ptr<LevelModel> LevelModelManager::GetCurrentLevelModel(CoreLevelContext context) {
  _lastLoadError.clear();
  switch (context) {
    case CoreLevelContext::Main: return GetCurrentMainLevelModel();
    case CoreLevelContext::CatEvent: return GetCurrentCatLevelModel();
    case CoreLevelContext::NL: return GetCurrentNLLevelModel();
    case CoreLevelContext::MedalRace: return GetCurrentMedalRaceLevelModel();
    default: ThrowContext(context);
  }
}

int LevelModelManager::GetLevelModelNumber(CoreLevelContext context) {
  switch (context) {
    case CoreLevelContext::Main: return _playerPrefsManager->CoreGameData->CurrentLevel();
    case CoreLevelContext::CatEvent: {
      // The number is known only from the asset, so asking for it loads the level anew and throws
      // when that fails.
      const auto cat = GetCurrentCatLevelModel();
      if (!cat) throw std::runtime_error("[LevelModelManager]: no current cat-event level");
      return cat->levelNumber;
    }
    case CoreLevelContext::NL: return _playerPrefsManager->NLData->CurrentLevelNumber();
    case CoreLevelContext::MedalRace: return _playerPrefsManager->MedalRaceData->CurrentLevelNumber();
    default: ThrowContext(context);
  }
}

// The number shown to the player, which can differ from the one that selects the asset. For NL it
// counts levels played: after 4 played levels it shows 5, whatever the stored level number is. For
// Main it comes from the loaded model, so it throws where GetLevelModelNumber would still return
// the stored number.
int LevelModelManager::GetVisualLevelNumber(CoreLevelContext context) {
  switch (context) {
    case CoreLevelContext::Main: {
      const auto main = GetCurrentMainLevelModel();
      if (!main) throw std::runtime_error("[LevelModelManager]: no current main level");
      return main->levelNumber;
    }
    case CoreLevelContext::CatEvent: return GetLevelModelNumber(context);
    case CoreLevelContext::NL: return _playerPrefsManager->NLData->LevelsPlayedByUserCount() + 1;
    case CoreLevelContext::MedalRace: return _playerPrefsManager->MedalRaceData->CurrentLevelNumber();
    default: ThrowContext(context);
  }
}

const board::LevelDataContainer& LevelModelManager::GetIndex(Index& index, const std::string& path) {
  if (!index.loaded) {
    // Set before the read, so a failed read is logged once and not repeated; later requests get
    // the container without its data.
    index.loaded = true;
    index.source = path;
    try {
      index.container = board::LevelLoader::LoadLevelDataContainer(path, _assetsRoot);
    } catch (const std::exception& e) {
      LogLoadError(std::string("the level index cannot be read: ") + e.what());
    }
  }
  return index.container;
}

const board::LevelDataContainer& LevelModelManager::GetLevelDataContainer() {
  return GetIndex(*_levelDataContainer, _configsContainer->levelDataContainer.resourcesRef);
}

const board::LevelDataContainer& LevelModelManager::GetMedalRaceLevelDataContainer() {
  return GetIndex(*_medalRaceLevelContainer, _configsContainer->medalRaceLevelDataContainer.resourcesRef);
}

// Returns the folder of the player's cohort if the level has a version for it, otherwise the
// default row's folder. The flag decides what a version's cohort field is compared with. For a
// player row with cohort B and folder LevelsB, a version matches on B when the flag is true and on
// LevelsB when it is false; both return LevelsB. The index must already have been read through
// GetIndex. Missing rows throw, and the callers turn that into a logged error and a null model.
std::string LevelModelManager::ChooseFolder(Index& index, const board::LevelModelVersions& versions,
                                            bool matchByCohortName) {
  const auto& rows = index.container.levelCohortData;
  if (rows.empty()) throw board::LevelLoadError(index.source, "levelCohortData", "no cohort row");
  const board::ModelCohortData& player = app::GetCohortEntity(rows, _cohortManager->GetCohort(), index.source);
  const std::string& key = matchByCohortName ? player.cohort : player.folderName;
  for (const board::LevelModelData& version : versions.versions)
    if (version.cohort == key) return player.folderName;
  const board::ModelCohortData* defaultRow = index.container.GetDefaultCohortData();
  if (defaultRow == nullptr)
    throw board::LevelLoadError(index.source, "levelCohortData", "no row marked useInDefaultCohort");
  return defaultRow->folderName;
}

std::shared_ptr<LevelModel> LevelModelManager::Load(const std::string& resourcePath) {
  try {
    auto level = std::make_shared<LevelModel>(board::LevelLoader::LoadLevelModel(resourcePath, *_entityModels, _assetsRoot));
    // A successful load also wipes an error left by an earlier step of the same request.
    _lastLoadError.clear();
    return level;
  } catch (const std::exception& e) {
    LogLoadError(std::string("level ") + resourcePath + " cannot be loaded: " + e.what());
    return nullptr;
  }
}

std::shared_ptr<LevelModel> LevelModelManager::GetCurrentMainLevelModel() {
  return GetLevelModel(_playerPrefsManager->CoreGameData->CurrentLevel());
}

std::shared_ptr<LevelModel> LevelModelManager::GetCurrentNLLevelModel() {
  // NL levels come from the main index and folders and share the main asset.
  return GetLevelModel(_playerPrefsManager->NLData->CurrentLevelNumber());
}

std::shared_ptr<LevelModel> LevelModelManager::GetLevelModel(int levelNumber) {
  if (IsAboveLastLevel(levelNumber)) return nullptr;
  // Main and NL requests share this one slot, so it is reused only when the number matches. A
  // cohort change during play sets the flag, which forces a reload even for the same number.
  if (_levelModel && _levelModel->levelNumber == levelNumber && !_setCohortUpdatedFlag) return _levelModel;
  // This lookup also reads the index, which ChooseFolder relies on below.
  const board::LevelModelVersions* versions = GetLevelDataContainer().GetLevelVersions(levelNumber);
  if (versions == nullptr) return nullptr;
  // Dropped before loading, so a failure leaves null rather than the previous level, and the next
  // request tries again. Holders of the old shared pointer keep their model alive.
  _levelModel.reset();
  _setCohortUpdatedFlag = false;
  // Load catches its own failures; this guards the choice of folder.
  try {
    _levelModel = Load(board::LevelLoader::LevelResourcePath(ChooseFolder(*_levelDataContainer, *versions, false),
                                                             levelNumber));
  } catch (const std::exception& e) {
    LogLoadError(std::string("level ") + std::to_string(levelNumber) + " cannot be chosen: " + e.what());
  }
  return _levelModel;
}

std::shared_ptr<LevelModel> LevelModelManager::GetCurrentMedalRaceLevelModel() {
  return GetMedalRaceLevelModel(_playerPrefsManager->MedalRaceData->CurrentLevelNumber());
}

// Works like GetLevelModel, but with its own index and cache slot, and versions are matched by
// cohort name instead of folder name.
std::shared_ptr<LevelModel> LevelModelManager::GetMedalRaceLevelModel(int levelNumber) {
  if (IsAboveLastLevel(levelNumber)) return nullptr;
  if (_medalRaceLevelModel && _medalRaceLevelModel->LevelNumber == levelNumber) return _medalRaceLevelModel;
  const board::LevelModelVersions* versions = GetMedalRaceLevelDataContainer().GetLevelVersions(levelNumber);
  if (versions == nullptr) return nullptr;
  _medalRaceLevelModel.reset();
  try {
    _medalRaceLevelModel = Load(board::LevelLoader::MedalRaceLevelResourcePath(
        ChooseFolder(*_medalRaceLevelContainer, *versions, true), levelNumber));
  } catch (const std::exception& e) {
    LogLoadError(std::string("medal-race level ") + std::to_string(levelNumber) + " cannot be chosen: " + e.what());
  }
  return _medalRaceLevelModel;
}

std::shared_ptr<LevelModel> LevelModelManager::GetCurrentCatLevelModel() {
  const storage::ProgressionEventsData& events = *_playerPrefsManager->ProgressionEventsData;
  // Not served from a cache: the pack or step may have moved on, so each call reads the asset
  // again.
  _catEventLevelModel.reset();
  _catEventLevelModel = Load(board::LevelLoader::CatLevelResourcePath(events.CatEventLevelPack(), events.CatEventStep()));
  return _catEventLevelModel;
}

// Picks the version naming the player's cohort, else the first one listed, so the order of
// versions matters. Only an empty list gives no value.
std::optional<board::LevelModelData> LevelModelManager::GetLevelModelData(
    const std::vector<board::LevelModelData>& versions) {
  if (versions.empty()) return std::nullopt;
  const std::string cohort = _cohortManager->GetCohort();
  for (const board::LevelModelData& version : versions)
    if (version.cohort == cohort) return version;
  return versions.front();
}

std::optional<board::LevelModelData> LevelModelManager::GetCurrentLevelData(CoreLevelContext context) {
  const int levelNumber = GetLevelModelNumber(context);
  if (IsAboveLastLevel(levelNumber)) return std::nullopt;
  const board::LevelDataContainer& index =
      context == CoreLevelContext::MedalRace ? GetMedalRaceLevelDataContainer() : GetLevelDataContainer();
  const board::LevelModelVersions* versions = index.GetLevelVersions(levelNumber);
  if (versions == nullptr) return std::nullopt;
  return GetLevelModelData(versions->versions);
}

// Only stores the number as current progress; the asset is loaded by the next model request, whose
// cached number no longer matches. An unknown or too high number returns false and leaves progress
// unchanged.
bool LevelModelManager::LoadMainLevel(int levelNumber) {
  if (IsAboveLastLevel(levelNumber) || GetLevelDataContainer().GetLevelVersions(levelNumber) == nullptr) return false;
  _playerPrefsManager->CoreGameData->SetCurrentLevel(levelNumber);
  return true;
}

bool LevelModelManager::LoadMedalRaceLevel(int levelNumber) {
  if (IsAboveLastLevel(levelNumber) || GetMedalRaceLevelDataContainer().GetLevelVersions(levelNumber) == nullptr)
    return false;
  _playerPrefsManager->MedalRaceData->SetCurrentLevelNumber(levelNumber);
  return true;
}

std::string LevelModelManager::GetCohortName(std::string_view folderName) {
  const auto& rows = GetLevelDataContainer().levelCohortData;
  for (const board::ModelCohortData& row : rows)
    if (row.folderName == folderName) return row.cohort;
  // An unknown folder falls back to the default cohort. The source path in the error text is
  // filled in by the index read above.
  return app::GetDefaultCohortEntity(rows, _levelDataContainer->source + " levelCohortData").cohort;
}

}  // namespace tilvane::level
