/*
 * Turns authored JSON text into typed records and rejects bad ones before they are used. Load
 * fetches the text and hands it to Parse, which reads the fields and then runs the extra rules
 * that exist for that record type. Failures found here are thrown as ConfigLoadError with the
 * source name, so a caller gets a whole record or an exception.
 */
#include "meta/map/tasks/MetaConfigAssets.h"

#include "app/config/ConfigLoadError.h"
#include "app/config/MetaGamePrefabs.h"
#include "meta/map/tasks/DayContainer.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "platform/anim/ClipCatalogue.h"
#include "meta/map/tasks/TaskContainer.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::meta {
namespace {

// Every clip a character's model names must be one the clip catalogue knows, or the figure would stand still
// where the story wants it to act.
void ValidateMetaGamePrefabs(const app::MetaGamePrefabs& prefabs, const std::string& source) {
  // Without a shared catalogue no clip can be looked up, so the first clip name that is not empty
  // is refused.
  const auto clips = anim::ClipCatalogue::Shared();
  for (std::size_t c = 0; c < prefabs.mainCharacters.size(); ++c) {
    const app::CharacterModel& model = prefabs.mainCharacters[c];
    for (std::size_t a = 0; a < model.animations.size(); ++a) {
      const auto& variations = model.animations[a].animationVariations;
      for (std::size_t v = 0; v < variations.size(); ++v) {
        // Builds the path shown in errors, such as
        // mainCharacters[0].animations[2].animationVariations[1]. with the field name added by the
        // check.
        const std::string at = "mainCharacters[" + std::to_string(c) + "].animations[" + std::to_string(a) +
                               "].animationVariations[" + std::to_string(v) + "].";
        const auto check = [&](const std::string& clip, const char* field, bool required) {
          // An empty name is accepted for the start and end clips, but not for the loop clip.
          if (clip.empty()) {
            if (required) throw app::ConfigLoadError(source, at + field, "a loop clip is required");
            return;
          }
          if (!clips || !clips->Find(clip))
            throw app::ConfigLoadError(source, at + field, "\"" + clip + "\" is not in the clip catalogue");
        };
        check(variations[v].startClip, "startClip", false);
        check(variations[v].loopClip, "loopClip", true);
        check(variations[v].endClip, "endClip", false);
      }
    }
  }
}

}  // namespace

// A group may fill the spawn point's places but not exceed them: 2 characters for 2 places pass, 3
// throw. An empty group passes, and the first group that breaks the rule ends the check.
void ValidateSpawnPointContainer(const SpawnPointContainer& container, const std::string& sourceName) {
  for (std::size_t c = 0; c < container.spawnPointCohorts.size(); ++c) {
    const auto& points = container.spawnPointCohorts[c].spawnPoints;
    for (std::size_t p = 0; p < points.size(); ++p) {
      for (std::size_t g = 0; g < points[p].characterGroups.size(); ++g) {
        if (points[p].characterGroups[g].characters.size() <= points[p].charactersToSpawn.size()) continue;
        throw app::ConfigLoadError(sourceName,
                                   "spawnPointCohorts[" + std::to_string(c) + "].spawnPoints[" + std::to_string(p) +
                                       "].characterGroups[" + std::to_string(g) + "].characters",
                                   "the group has more characters than charactersToSpawn has places");
      }
    }
  }
}

template <class T>
T MetaConfigAssets::Parse(std::string_view text, std::string_view sourceName) {
  json::FieldReader<app::ConfigLoadError> reader{std::string(sourceName)};
  const json::Json root = reader.Parse(text);
  // An array or a bare number can be valid JSON, yet has no named fields to read, so it is refused
  // first.
  if (!root.is_object()) reader.Fail("not a JSON object");
  T record{};
  reader.ReadRoot(root, record);
  // The rules need the finished record, so they follow ReadRoot. The branches are compile-time
  // because each validator accepts one record type and its call would not compile for the others.
  if constexpr (std::is_same_v<T, TaskContainer>) ValidateTaskContainer(record, std::string(sourceName));
  if constexpr (std::is_same_v<T, DayContainer>) ValidateDayContainer(record, std::string(sourceName));
  if constexpr (std::is_same_v<T, SpawnPointContainer>) ValidateSpawnPointContainer(record, std::string(sourceName));
  if constexpr (std::is_same_v<T, app::MetaGamePrefabs>) ValidateMetaGamePrefabs(record, std::string(sourceName));
  return record;
}

template <class T>
T MetaConfigAssets::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  // The field name is empty because the failure concerns the file as a whole.
  if (!text) throw app::ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse<T>(*text, resourcePath);
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here; a new record type needs its own entry.
#define TILVANE_INSTANTIATE_META_RECORD(T)             \
  template T MetaConfigAssets::Load<T>(std::string_view); \
  template T MetaConfigAssets::Parse<T>(std::string_view, std::string_view);
TILVANE_INSTANTIATE_META_RECORD(TaskContainer)
TILVANE_INSTANTIATE_META_RECORD(TaskConfigs)
TILVANE_INSTANTIATE_META_RECORD(MetaGameConfigs)
TILVANE_INSTANTIATE_META_RECORD(TutorialConfigs)
TILVANE_INSTANTIATE_META_RECORD(SupportQuestionsContainer)
TILVANE_INSTANTIATE_META_RECORD(SpawnPointContainer)
TILVANE_INSTANTIATE_META_RECORD(DayContainer)
TILVANE_INSTANTIATE_META_RECORD(app::MetaGamePrefabs)
#undef TILVANE_INSTANTIATE_META_RECORD

}  // namespace tilvane::meta
