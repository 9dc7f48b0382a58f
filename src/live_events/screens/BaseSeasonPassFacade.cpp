/*
 * Gives the shared views a pass's manager, configuration and data as references, turning a null
 * configuration or null data into a std::logic_error.
 */
#include "live_events/screens/BaseSeasonPassFacade.h"

#include <stdexcept>

#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

const app::SeasonPassBaseConfigs& BaseSeasonPassFacade::GetConfig() const {
  // Looked up through the manager on each call; nothing is cached here.
  const app::SeasonPassBaseConfigs* config = GetManager().GetConfig();
  if (!config) throw std::logic_error("[SeasonPass]: the pass has no configuration");
  return *config;
}

storage::SeasonPassBaseData& BaseSeasonPassFacade::GetData() const {
  storage::SeasonPassBaseData* data = GetManager().GetData();
  if (!data) throw std::logic_error("[SeasonPass]: the pass has no saved data");
  return *data;
}

void SeasonPassFacade::Inject(di::Injector& in) { in(_manager); }
// Dereferences the injected pointer unchecked, so Inject has to run before a view uses the facade.
BaseSeasonPassManager& SeasonPassFacade::GetManager() const { return *_manager; }

void RewardPassFacade::Inject(di::Injector& in) { in(_manager); }
BaseSeasonPassManager& RewardPassFacade::GetManager() const { return *_manager; }

}  // namespace tilvane::live_events
