/*
 * Fills in the pass event's hooks for the season pass, choosing its saved data, configuration,
 * server block, chat gift kind and mission kind. Beyond those it can clear the pass's decorations
 * through the map that is currently attached.
 */
#include "live_events/season_pass/SeasonPassManager.h"

#include <exception>

#include "app/config/SeasonPassConfigs.h"
#include "live_events/season_pass/IPassMap.h"
#include "app/config/SquidGameConfig.h"
#include "platform/di/Injector.h"
#include "storage/ChatMessage.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"

namespace tilvane::live_events {

void SeasonPassManager::Inject(di::Injector& in) {
  BaseSeasonPassManager::Inject(in);
  in.Optional(_config);
}

// Does nothing while no map is attached. The catch covers std::exception and its subclasses, so a
// caller need not guard against those; anything else thrown still propagates.
void SeasonPassManager::ResetDecorationItems() {
  try {
    if (IPassMap* map = Map()) map->ResetSeasonPassTasks();
  } catch (const std::exception&) {
    // Left as it is: the decorations stay until the next reset.
  }
}

// Null while no preferences manager is there, so a caller checks the result first.
storage::SeasonPassBaseData* SeasonPassManager::GetData() const {
  return PlayerPrefs() ? PlayerPrefs()->SeasonPassData : nullptr;
}

const app::SeasonPassBaseConfigs* SeasonPassManager::GetConfig() const { return _config; }

server::LiveEventBlockReceiver<BaseSeasonPassManager::Block>* SeasonPassManager::GetReceiver() const {
  return Receivers() ? &Receivers()->seasonPass : nullptr;
}

void SeasonPassManager::SendSpecialSeasonPassMessage() { CacheGiftMessage(static_cast<int>(teams::MessageType::SeasonPassReward)); }

void SeasonPassManager::AdvanceGoldenTicketMissions() { AdvanceMissions(app::SquidGameMissionType::SeasonPassGoldenTicket); }

}  // namespace tilvane::live_events
