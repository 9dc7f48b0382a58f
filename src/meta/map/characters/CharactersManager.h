// The map's characters: made when the map scene starts (those of the player's edition that have a factory)
// and planted on spawn points, cleared when a map change begins and made again once it has happened (planted
// again only when no task runs: a running task places its own characters).
//
// Planting takes the spawn points of the player's cohort valid for the last done task and the current map
// (else the default cohort's), visits them in random order and fills each with its first group none of whose
// characters stands elsewhere yet; then it shows one of the filled points (or the map's default view) unless a
// tutorial runs.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "app/config/CharacterType.h"
#include "meta/map/characters/CharacterFactory.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Lifecycle.h"
#include "platform/core/Random.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class MapData;
class LocalizationHelper;
struct BuildConfigs;
struct MetaGamePrefabs;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::server {
class CohortManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class CameraMotionController;
class CameraMoveController;
class CharacterFacade;
class MapManager;
struct MetaGameConfigs;
struct SpawnPointContainer;
struct SpawnPointModel;

class CharactersManager final : public di::IInitializable, public di::IDisposable {
 public:
  // True while a tutorial runs or waits: the tutorial decides what the camera shows.
  using TutorialCheck = std::function<bool()>;

  CharactersManager();
  ~CharactersManager() override;
  void Inject(di::Injector& in);

  const app::MetaGamePrefabs* metaGamePrefabs = nullptr;
  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  CameraMotionController* cameraMotionController = nullptr;
  CameraMoveController* cameraMoveController = nullptr;
  const app::BuildConfigs* buildConfigs = nullptr;
  const SpawnPointContainer* spawnPointContainer = nullptr;
  server::CohortManager* cohortManager = nullptr;
  app::MapData* mapData = nullptr;
  MapManager* mapManager = nullptr;
  const MetaGameConfigs* metaGameConfigs = nullptr;
  const app::LocalizationHelper* localizationHelper = nullptr;
  TutorialCheck isTutorialRunning;
  CharacterFactories factories = MapCharacterFactories();
  engine::GameObject* charactersContainer = nullptr;  // "CharactersContainer": made when first needed
  // The map's own draws (spawn points, pose variations), apart from the shared generator the boards are
  // dealt from, so planting characters never changes a level.
  core::RandomGenerator random;

  void Initialize() override;
  void Dispose() override;

  void CreateCharacters();
  // Null when the type is already there, belongs to the other edition or has no factory.
  CharacterFacade* CreateCharacter(app::CharacterType type);
  void ReInitialize(bool isTaskRunning);
  void ClearCharacters();
  // Makes the character when absent; throws std::invalid_argument for a type that cannot be made here.
  CharacterFacade& GetCharacter(app::CharacterType type);
  [[nodiscard]] bool HasCharacter(app::CharacterType type) const;
  [[nodiscard]] const std::map<app::CharacterType, CharacterFacade*>& Characters() const { return _characterToFacade; }
  static std::vector<app::CharacterType> GetAllCharacters();

  std::vector<const SpawnPointModel*> GetSpawnPoints() const;
  bool IsValidSpawnPoint(const SpawnPointModel& spawnPoint) const;
  // The spawn points filled, in the order they were filled.
  std::vector<const SpawnPointModel*> PlantCharacters();
  void SetupCamera(const SpawnPointModel& spawnPoint);
  void SetupCamera(engine::Vector2 cameraPos, float cameraZoom);
  engine::Vector2 GetDefaultCameraPosition() const;

 private:
  engine::GameObject& Container();
  int CurrentMapIndex() const;
  int LastDoneTaskNumber() const;

  std::map<app::CharacterType, CharacterFacade*> _characterToFacade;
  std::uint64_t _goingToChange = 0;
  std::uint64_t _justChanged = 0;
};

}  // namespace tilvane::meta
