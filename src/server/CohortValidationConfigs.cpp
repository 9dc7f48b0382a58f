/*
 * Reads the cohort asset as text and parses it; absent text and a failed parse both end as
 * nullopt, so one check logs either case and returns defaults.
 */
#include "server/CohortValidationConfigs.h"

#include "app/services/LogHelper.h"
#include "platform/engine/Resources.h"
#include "storage/RecordJson.h"

namespace tilvane::server {

CohortValidationConfigs CohortValidationConfigs::Load() {
  const auto text = engine::Resources::LoadText(AssetPath);
  auto configs = text ? storage::FromJsonText<CohortValidationConfigs>(*text) : std::nullopt;
  if (!configs) app::LogHelper::WriteError(std::string("[CohortManager]: ") + AssetPath + " is missing or not JSON.");
  return configs.value_or(CohortValidationConfigs{});
}

}  // namespace tilvane::server
