/*
 * Fills in the pass event's hooks for the reward pass: which saved data, configuration, server
 * block, chat gift kind and mission kind the base class works with. It keeps no progress of its
 * own.
 */
#include "live_events/season_pass/RewardPassManager.h"

#include "app/config/RewardPassConfigs.h"
#include "app/config/SquidGameConfig.h"
#include "platform/di/Injector.h"
#include "storage/ChatMessage.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"

namespace tilvane::live_events {

void RewardPassManager::Inject(di::Injector& in) {
  BaseSeasonPassManager::Inject(in);
  in.Optional(_config);
}

// Null while no preferences manager is there, so a caller checks the result before using it.
storage::SeasonPassBaseData* RewardPassManager::GetData() const {
  return PlayerPrefs() ? PlayerPrefs()->RewardPassData : nullptr;
}

const app::SeasonPassBaseConfigs* RewardPassManager::GetConfig() const { return _config; }

// Points into the shared receivers object, which stays the owner; null without one.
server::LiveEventBlockReceiver<BaseSeasonPassManager::Block>* RewardPassManager::GetReceiver() const {
  return Receivers() ? &Receivers()->rewardPass : nullptr;
}

void RewardPassManager::SendSpecialSeasonPassMessage() { CacheGiftMessage(static_cast<int>(teams::MessageType::RewardPassReward)); }

void RewardPassManager::AdvanceGoldenTicketMissions() { AdvanceMissions(app::SquidGameMissionType::RewardPassGoldenTicket); }

}  // namespace tilvane::live_events
