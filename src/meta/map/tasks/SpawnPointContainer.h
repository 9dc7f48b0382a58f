// Where the characters stand between tasks: per cohort, small scenes (spawn points) valid for a range of the
// last done story task on one map, each with the ways it can be filled (groups of characters, the k-th of a
// group standing at the k-th placement) and the camera view that shows it; and per map, the camera view for
// when no scene fits.
//
// A group longer than its spawn point's placements is an authoring error: ValidateSpawnPointContainer throws
// app::ConfigLoadError naming the file and the field.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "app/config/CohortEntity.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::meta {

struct CharacterGroup {
  std::vector<app::CharacterType> characters;
};

TILVANE_JSON_RECORD(CharacterGroup) {
  f("characters", r.characters);
}

struct CharacterSpawnData {
  engine::Vector2 position;
  int z = -25;
  float angle = 0.0f;
  app::CharacterAnimation animation = app::CharacterAnimation::Stand;
};

TILVANE_JSON_RECORD(CharacterSpawnData) {
  f("position", r.position);
  f("z", r.z);
  f("angle", r.angle);
  f("animation", r.animation);
}

struct SpawnPointModel {
  int minAllowedTaskNumber = 0;
  int maxAllowedTaskNumber = 0;
  int mapIndex = 0;
  int numberOfCharacters = 0;  // an authoring note
  engine::Vector2 cameraPosition;
  float cameraZoom = 5.0f;
  std::vector<CharacterGroup> characterGroups;
  std::vector<CharacterSpawnData> charactersToSpawn;
};

TILVANE_JSON_RECORD(SpawnPointModel) {
  f("minAllowedTaskNumber", r.minAllowedTaskNumber);
  f("maxAllowedTaskNumber", r.maxAllowedTaskNumber);
  f("mapIndex", r.mapIndex);
  f("numberOfCharacters", r.numberOfCharacters);
  f("cameraPosition", r.cameraPosition);
  f("cameraZoom", r.cameraZoom, json::Check::Positive);
  f("characterGroups", r.characterGroups);
  f("charactersToSpawn", r.charactersToSpawn);
}

struct SpawnPointCohort : app::CohortEntity {
  std::vector<SpawnPointModel> spawnPoints;
};

TILVANE_JSON_RECORD(SpawnPointCohort) {
  f("cohort", r.cohort);
  f("useInDefaultCohort", r.useInDefaultCohort);
  f("spawnPoints", r.spawnPoints);
}

struct MapDefaultCameraPosition {
  int mapIndex = 0;
  engine::Vector2 cameraPosition;
};

TILVANE_JSON_RECORD(MapDefaultCameraPosition) {
  f("mapIndex", r.mapIndex);
  f("cameraPosition", r.cameraPosition);
}

struct SpawnPointContainer {
  int editingSpawnPointTabNumber = 0;  // authoring only
  int editingSpawnPointNumber = 0;     // authoring only
  std::vector<SpawnPointCohort> spawnPointCohorts;
  std::vector<MapDefaultCameraPosition> defaultCameraPositions;
  engine::Vector2 defaultCameraPosition;  // an authoring default, superseded by defaultCameraPositions
  float defaultCameraZoom = 5.0f;

  // Throws std::invalid_argument "Spawn points cohort was null." for no cohort.
  static const std::vector<SpawnPointModel>& GetSpawnPoints(const SpawnPointCohort* cohort) {
    if (!cohort) throw std::invalid_argument("Spawn points cohort was null.");
    return cohort->spawnPoints;
  }
  // The first cohort marked for the default cohort, else the first; null when there is none.
  const SpawnPointCohort* GetDefaultCohort() const {
    for (const SpawnPointCohort& c : spawnPointCohorts)
      if (c.useInDefaultCohort) return &c;
    return spawnPointCohorts.empty() ? nullptr : &spawnPointCohorts.front();
  }
  const std::vector<SpawnPointModel>& GetDefaultSpawnPoints() const { return GetSpawnPoints(GetDefaultCohort()); }
  const std::vector<SpawnPointCohort>& GetSpawnPointCohorts() const { return spawnPointCohorts; }
};

TILVANE_JSON_RECORD(SpawnPointContainer) {
  f("editingSpawnPointTabNumber", r.editingSpawnPointTabNumber);
  f("editingSpawnPointNumber", r.editingSpawnPointNumber);
  f("spawnPointCohorts", r.spawnPointCohorts);
  f("defaultCameraPositions", r.defaultCameraPositions);
  f("defaultCameraPosition", r.defaultCameraPosition);
  f("defaultCameraZoom", r.defaultCameraZoom, json::Check::Positive);
}

void ValidateSpawnPointContainer(const SpawnPointContainer& container, const std::string& sourceName);

}  // namespace tilvane::meta
