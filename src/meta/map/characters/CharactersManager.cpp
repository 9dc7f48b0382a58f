/*
 * Keeps one facade per character type in `_characterToFacade`, the state that creating, planting,
 * looking up and clearing share. Initialize makes and plants the characters and listens to the map
 * data; from then on its two events drive ClearCharacters and ReInitialize. PlantCharacters draws
 * from the points GetSpawnPoints lets through, places characters through their own controllers and
 * ends in SetupCamera. Creation has to come before planting, which places only characters already
 * in the map and nobody when it is empty.
 */
#include "meta/map/characters/CharactersManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/config/MetaGamePrefabs.h"
#include "app/services/MapData.h"
#include "app/text/LocalizationHelper.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/camera/CameraMoveController.h"
#include "meta/map/characters/CharacterController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "server/CohortManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "ui/kit/IMapTutorialState.h"

namespace tilvane::meta {

CharactersManager::CharactersManager() = default;
CharactersManager::~CharactersManager() { Dispose(); }

void CharactersManager::Inject(di::Injector& in) {
  in(metaGamePrefabs)(spawnPointContainer)
      .Optional(playerPrefsManager)
      .Optional(cameraMotionController)
      .Optional(cameraMoveController)
      .Optional(buildConfigs)
      .Optional(cohortManager)
      .Optional(mapData)
      .Optional(mapManager)
      .Optional(metaGameConfigs)
      .Optional(localizationHelper);
  // The scene's tutorial flags and the tutorial manager both say whether a tutorial holds the map.
  std::vector<ui::IMapTutorialState*> tutorials;
  in(tutorials);
  // A check assigned before injection is kept. The lambda holds its own copy of the pointer list,
  // so the tutorial objects must live as long as the check can be called; one of them being in a
  // tutorial is enough.
  if (!tutorials.empty() && !isTutorialRunning) {
    isTutorialRunning = [tutorials] {
      return std::any_of(tutorials.begin(), tutorials.end(), [](const ui::IMapTutorialState* t) { return t->IsInTutorial(); });
    };
  }
}

void CharactersManager::Initialize() {
  // Drops earlier listeners first, so a second Initialize does not leave the manager subscribed
  // twice. Without map data the characters are still made and planted, but no map event rebuilds
  // them.
  Dispose();
  if (mapData) {
    _goingToChange = mapData->OnMapGoingToChange.Add([this] { ClearCharacters(); });
    _justChanged = mapData->OnMapJustChanged.Add([this](bool isTaskRunning) { ReInitialize(isTaskRunning); });
  }
  CreateCharacters();
  PlantCharacters();
}

// The listeners capture `this`, so they have to go before the manager does; the destructor calls
// this too, which means `mapData` must still be alive then. An id of 0 stands for no listener, and
// resetting both ids lets the method run repeatedly.
void CharactersManager::Dispose() {
  if (!mapData) return;
  if (_goingToChange) mapData->OnMapGoingToChange.Remove(_goingToChange);
  if (_justChanged) mapData->OnMapJustChanged.Remove(_justChanged);
  _goingToChange = _justChanged = 0;
}

engine::GameObject& CharactersManager::Container() {
  if (!charactersContainer) charactersContainer = &engine::GameObject::Create("CharactersContainer");
  return *charactersContainer;
}

void CharactersManager::CreateCharacters() {
  if (!metaGamePrefabs) return;
  for (const app::CharacterModel& model : metaGamePrefabs->mainCharacters)
    if (model.type != app::CharacterType::None) CreateCharacter(model.type);
}

// Two tests come before the factory: the type must be absent, and its model must not be exclusive
// to the other edition. Without build configs the edition counts as domestic, so a
// foreign-exclusive model is refused. A type with no model entry passes the edition test and is
// left to the factory lookup.
CharacterFacade* CharactersManager::CreateCharacter(app::CharacterType type) {
  if (_characterToFacade.contains(type)) return nullptr;
  const app::CharacterModel* model = metaGamePrefabs ? metaGamePrefabs->GetCharacter(type) : nullptr;
  const bool isForeign = buildConfigs && buildConfigs->isForeign;
  if (model && ((isForeign && model->isDomesticExclusive) || (!isForeign && model->isForeignExclusive))) return nullptr;
  const auto factory = factories.find(type);
  if (factory == factories.end()) return nullptr;
  CharacterServices services;
  services.prefabs = metaGamePrefabs;
  services.cameraMotionController = cameraMotionController;
  services.metaGameConfigs = metaGameConfigs;
  services.localizationHelper = localizationHelper;
  services.parent = &Container().transform();
  services.random = &random;
  CharacterFacade& facade = factory->second.Create(services);
  _characterToFacade[type] = &facade;
  return &facade;
}

void CharactersManager::ReInitialize(bool isTaskRunning) {
  // Types still in the map are skipped, so this fills gaps only; a full rebuild relies on
  // ClearCharacters having emptied the map before.
  CreateCharacters();
  if (!isTaskRunning) PlantCharacters();
}

// Emptying the map is what lets CreateCharacter make the same types again. Facade pointers and
// references handed out earlier must not be used after this. The container object stays and is
// reused.
void CharactersManager::ClearCharacters() {
  for (auto& [type, facade] : _characterToFacade) engine::Destroy(facade->gameObject());
  _characterToFacade.clear();
}

CharacterFacade& CharactersManager::GetCharacter(app::CharacterType type) {
  if (const auto found = _characterToFacade.find(type); found != _characterToFacade.end()) return *found->second;
  // The lookup above has ruled out a type already present, so null here means the other edition or
  // no factory. A character made this way is not planted; the caller has to place it.
  if (CharacterFacade* made = CreateCharacter(type)) return *made;
  throw std::invalid_argument("[CharactersManager]: character " + std::to_string(static_cast<int>(type)) +
                              " cannot be made on this map");
}

bool CharactersManager::HasCharacter(app::CharacterType type) const { return _characterToFacade.contains(type); }

std::vector<app::CharacterType> CharactersManager::GetAllCharacters() {
  using T = app::CharacterType;
  std::vector<T> all{T::None,     T::Morvessa,       T::Arash,         T::Zara,         T::Heshmat,
                     T::Shirin,   T::OldMan,         T::Lady,          T::Kid,          T::Delroba,
                     T::Mehrdad,  T::Bahador,        T::Houtan,        T::Fardin,       T::Habib,
                     T::Houshang, T::Chef,           T::ChefEn,        T::TilaTila,     T::Cat,
                     T::Dog,      T::Turtle,         T::GoatNaked,     T::GoatCloth,    T::DuruvoZavoruri,
                     T::RositaRedwood, T::RedorTerner, T::RayanCooper, T::HenryLuckman, T::WilliamGray,
                     T::David,    T::Sandra,         T::RyanWheelchair, T::FashionCharacter};
  // Sorted by enum value, so the order written above has no effect on the result. `None` is part
  // of the list, and no edition or factory test is applied.
  std::sort(all.begin(), all.end());
  return all;
}

int CharactersManager::CurrentMapIndex() const { return mapManager ? mapManager->CurrentMapIndex() : 0; }

int CharactersManager::LastDoneTaskNumber() const {
  return playerPrefsManager && playerPrefsManager->TasksData ? playerPrefsManager->TasksData->LastDoneTaskNumber() : 0;
}

// Both ends of the task range count: with a minimum of 3 and a maximum of 5, the point is valid
// while the last done task is 3, 4 or 5. Without player data the last task is 0, and without a map
// manager the map index is 0.
bool CharactersManager::IsValidSpawnPoint(const SpawnPointModel& spawnPoint) const {
  const int last = LastDoneTaskNumber();
  return spawnPoint.minAllowedTaskNumber <= last && last <= spawnPoint.maxAllowedTaskNumber &&
         spawnPoint.mapIndex == CurrentMapIndex();
}

// The result points at spawn points rather than copying them, so it is good only while the
// container's data stays in place.
std::vector<const SpawnPointModel*> CharactersManager::GetSpawnPoints() const {
  std::vector<const SpawnPointModel*> valid;
  if (!spawnPointContainer || spawnPointContainer->spawnPointCohorts.empty()) return valid;
  const auto& cohorts = spawnPointContainer->spawnPointCohorts;
  const SpawnPointCohort* cohort = nullptr;
  if (cohortManager) {
    cohort = &cohortManager->GetCohortEntity(cohorts, [](const SpawnPointCohort& c) -> const app::CohortEntity& { return c; });
  } else {
    cohort = spawnPointContainer->GetDefaultCohort();
  }
  for (const SpawnPointModel& point : SpawnPointContainer::GetSpawnPoints(cohort))
    if (IsValidSpawnPoint(point)) valid.push_back(&point);
  // One valid point of the cohort is enough to leave the default points out; the two lists are
  // never mixed.
  if (!valid.empty()) return valid;
  for (const SpawnPointModel& point : spawnPointContainer->GetDefaultSpawnPoints())
    if (IsValidSpawnPoint(point)) valid.push_back(&point);
  return valid;
}

std::vector<const SpawnPointModel*> CharactersManager::PlantCharacters() {
  std::vector<const SpawnPointModel*> candidates = GetSpawnPoints();
  std::set<app::CharacterType> used;
  std::vector<const SpawnPointModel*> chosen;
  // Each pass removes one candidate, so the loop ends even when no group fits. It also stops once
  // as many types are used as there are characters made.
  while (!candidates.empty() && used.size() < _characterToFacade.size()) {
    const int pick = random.Range(0, static_cast<int>(candidates.size()));
    const SpawnPointModel* point = candidates[static_cast<std::size_t>(pick)];
    candidates.erase(candidates.begin() + pick);
    // A group fits only as a whole. If character B already stands somewhere, a point with the
    // groups {A, B} and {C} skips the first and takes {C}. A group without characters fits as
    // well.
    const auto fits = [&](const CharacterGroup& group) {
      return std::none_of(group.characters.begin(), group.characters.end(),
                          [&](app::CharacterType t) { return used.contains(t); });
    };
    const auto group = std::find_if(point->characterGroups.begin(), point->characterGroups.end(), fits);
    if (group == point->characterGroups.end()) continue;
    // The whole group is marked, including members that are not made or find no place below, so no
    // later point takes them.
    used.insert(group->characters.begin(), group->characters.end());
    chosen.push_back(point);
    // Characters and places are paired by index, and the shorter list sets the limit: three
    // characters with two places spawn the first two.
    for (std::size_t k = 0; k < group->characters.size() && k < point->charactersToSpawn.size(); ++k) {
      const auto found = _characterToFacade.find(group->characters[k]);
      // A character of the other edition is never made: its place stays empty.
      if (found == _characterToFacade.end() || !found->second->characterController) continue;
      found->second->characterController->SpawnCharacter(point->charactersToSpawn[k]);
    }
  }
  // Tested after planting, so a tutorial holds back only the camera; the characters stand in their
  // places either way.
  if (isTutorialRunning && isTutorialRunning()) return chosen;
  if (!chosen.empty()) {
    SetupCamera(*chosen[static_cast<std::size_t>(random.Range(0, static_cast<int>(chosen.size())))]);
  } else if (spawnPointContainer) {
    SetupCamera(GetDefaultCameraPosition(), spawnPointContainer->defaultCameraZoom);
  }
  return chosen;
}

void CharactersManager::SetupCamera(const SpawnPointModel& spawnPoint) {
  SetupCamera(spawnPoint.cameraPosition, spawnPoint.cameraZoom);
}

// Either controller may be missing: position and zoom are applied independently, each only if its
// controller is there.
void CharactersManager::SetupCamera(engine::Vector2 cameraPos, float cameraZoom) {
  // The scene binds the move controller for the motion controller only: reach it through that.
  CameraMoveController* move = cameraMoveController;
  if (!move && cameraMotionController) move = cameraMotionController->moveController;
  if (move) move->Move(cameraPos);
  if (cameraMotionController) cameraMotionController->SetZoom(cameraZoom, {}, false);
}

// The first entry for the current map wins. A map without an entry, or no container at all, gives
// a default-constructed vector.
engine::Vector2 CharactersManager::GetDefaultCameraPosition() const {
  if (!spawnPointContainer) return {};
  const int map = CurrentMapIndex();
  for (const MapDefaultCameraPosition& p : spawnPointContainer->defaultCameraPositions)
    if (p.mapIndex == map) return p.cameraPosition;
  return {};
}

}  // namespace tilvane::meta
