/*
 * Two cache slots, one for the medal race and one shared by the other contexts, are filled on
 * first request from the container's path or directly by SetDDAConfigs. Both routes pass Validate
 * before the slot is written, so a non-null result has at least one model, and each model at least
 * one segment. The provider owns the result: a later SetDDAConfigs for the same slot destroys the
 * object that earlier pointers refer to.
 */
#include "level_scene/DDAConfigsProvider.h"

#include <optional>
#include <string>

#include "app/config/ConfigsContainer.h"
#include "board/model/data/AssetLoadError.h"
#include "level_scene/DDAConfigs.h"
#include "level_scene/LevelSceneAssets.h"
#include "platform/di/Injector.h"

namespace tilvane::level {
namespace {

// GetDDAConfigsPath returns a reference, so its answer without a container must be an object that
// outlives the call.
const std::string kNoPath;

// How many sub-parameters each rule reads; LevelNumber falls back to its default divisor instead.
std::optional<std::size_t> RequiredSubParameters(DDAParameterType type) {
  switch (type) {
    case DDAParameterType::LevelAttempt:
    case DDAParameterType::LevelSessionDuration:
    case DDAParameterType::LevelSessionDiff:
    case DDAParameterType::LevelAgeDiff:
    case DDAParameterType::LevelNumber:
      // Zero means a known type with no minimum, so even an empty list passes; nullopt below means
      // the type itself is refused.
      return 0;
    case DDAParameterType::LevelCoinSink:
      return 5;
    case DDAParameterType::LevelCoinSinkPercentage:
      return 8;
    case DDAParameterType::LevelRevenue:
      return 6;
    case DDAParameterType::None:
      break;
  }
  return std::nullopt;
}

std::string Index(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

}  // namespace

struct DDAConfigsProvider::Entry {
  // Kept apart from the pointer: loaded with null configs means the reference was empty, and the
  // path is not tried again.
  bool loaded = false;
  std::unique_ptr<DDAConfigs> configs;
};

// Constructor and destructor are defined here because the header only declares Entry, and
// unique_ptr needs the full type to delete it.
DDAConfigsProvider::DDAConfigsProvider() : _main(std::make_unique<Entry>()), _medalRace(std::make_unique<Entry>()) {}
DDAConfigsProvider::~DDAConfigsProvider() = default;

void DDAConfigsProvider::Inject(di::Injector& in) { in(_configsContainer); }

void DDAConfigsProvider::SetDDAConfigs(app::CoreLevelContext context, DDAConfigs configs) {
  // Checked before the slot is touched, so a rejected set leaves the earlier models in use.
  Validate(configs, "records");
  Entry& entry = context == app::CoreLevelContext::MedalRace ? *_medalRace : *_main;
  entry.configs = std::make_unique<DDAConfigs>(std::move(configs));
  entry.loaded = true;
}

const std::string& DDAConfigsProvider::GetDDAConfigsPath(app::CoreLevelContext context) const {
  if (_configsContainer == nullptr) return kNoPath;
  return context == app::CoreLevelContext::MedalRace ? _configsContainer->medalRaceDdaConfig.resourcesRef
                                                      : _configsContainer->ddaConfig.resourcesRef;
}

const DDAConfigs* DDAConfigsProvider::GetDDAConfigs(app::CoreLevelContext context) {
  Entry& entry = context == app::CoreLevelContext::MedalRace ? *_medalRace : *_main;
  return Get(entry, GetDDAConfigsPath(context));
}

const DDAConfigs* DDAConfigsProvider::Get(Entry& entry, const std::string& path) {
  if (!entry.loaded) {
    if (!path.empty()) {
      // Held locally until the check passes. If loading or checking throws, the slot stays
      // unloaded and the next request reads the asset again.
      auto configs = std::make_unique<DDAConfigs>(LevelSceneAssets::Load<DDAConfigs>(path));
      Validate(*configs, path);
      entry.configs = std::move(configs);
    }
    entry.loaded = true;
  }
  return entry.configs.get();
}

void DDAConfigsProvider::Validate(const DDAConfigs& configs, const std::string& source) {
  if (configs.models.empty()) throw board::AssetLoadError(source, "models", "no model");
  for (std::size_t m = 0; m < configs.models.size(); ++m) {
    const DDAModel& model = configs.models[m].model;
    const std::string modelField = Index("models", m) + ".model";
    if (model.segments.empty()) throw board::AssetLoadError(source, modelField + ".segments", "no segment");
    for (std::size_t p = 0; p < model.parameters.size(); ++p) {
      const DDAParameter& parameter = model.parameters[p];
      const std::string field = modelField + "." + Index("parameters", p);
      const auto required = RequiredSubParameters(parameter.parameterType);
      if (!required) {
        throw board::AssetLoadError(source, field + ".parameterType",
                                    "unknown parameter type " +
                                        std::to_string(static_cast<int>(parameter.parameterType)));
      }
      // A minimum, not an exact count: LevelCoinSink with 4 entries throws, while 5 or 6 pass.
      if (parameter.subParameters.size() < *required) {
        throw board::AssetLoadError(source, field + ".subParameters",
                                    "the rule reads " + std::to_string(*required) + " entries, " +
                                        std::to_string(parameter.subParameters.size()) + " given");
      }
    }
    for (std::size_t s = 0; s < model.segments.size(); ++s) {
      const auto& actions = model.segments[s].actions;
      for (std::size_t a = 0; a < actions.size(); ++a) {
        // Builds the full path to the faulty entry, for example
        // models[0].model.segments[2].actions[1], to which the error adds .intParameters.
        const std::string field = modelField + "." + Index("segments", s) + "." + Index("actions", a);
        if (actions[a].actionType == CoreGameActionType::ExtraMove && actions[a].intParameters.empty())
          throw board::AssetLoadError(source, field + ".intParameters", "an extra-move action needs its move count");
      }
    }
  }
}

}  // namespace tilvane::level
