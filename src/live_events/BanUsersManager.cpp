/*
 * Evaluates the ban rules as an OR of ANDs: IsUserBanned walks the config's entries, ValueOf reads
 * the saved value a condition asks for, and Holds tests it against the range. Nothing is cached,
 * so each call follows the current save data. Without a config the answer is false.
 */
#include "live_events/BanUsersManager.h"

#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"

namespace tilvane::live_events {

void BanUsersManager::Inject(di::Injector& in) { in.Optional(_config).Optional(_playerPrefsManager); }

void BanUsersManager::Initialize() {}

std::int64_t BanUsersManager::ValueOf(app::BanUsersConditionType type) const {
  const storage::PlayerPrefsManager* prefs = _playerPrefsManager;
  if (!prefs) return 0;
  using Type = app::BanUsersConditionType;
  switch (type) {
    // A missing save section reads as 0, which is an ordinary value to Holds: a range of [0, 100]
    // then holds, [1, 100] does not.
    case Type::Coin: return prefs->ResourcesData ? prefs->ResourcesData->Coins() : 0;
    case Type::Star: return prefs->ResourcesData ? prefs->ResourcesData->Stars() : 0;
    case Type::Level: return prefs->CoreGameData ? prefs->CoreGameData->CurrentLevel() : 0;
    case Type::Task: return prefs->TasksData ? prefs->TasksData->LastDoneTaskNumber() : 0;
    case Type::PurchaseSum: return prefs->AnalyticsData ? prefs->AnalyticsData->UserPurchaseAmount() : 0;
    case Type::PurchaseCount: return prefs->AnalyticsData ? prefs->AnalyticsData->UserPurchaseFrequency() : 0;
    case Type::None: break;
  }
  return 0;
}

bool BanUsersManager::Holds(const app::BanUserCondition& condition, std::int64_t value) {
  // Tested before the range, because ValueOf gives 0 for None and a range such as [0, 50] would
  // otherwise match.
  if (condition.conditionType == app::BanUsersConditionType::None) return false;
  return value >= condition.min && value <= condition.max;
}

bool BanUsersManager::IsUserBanned() const {
  if (!_config) return false;
  for (const app::BanUserAndCondition& entry : _config->banUserOrConditions) {
    // `all` starts out true, so an entry without conditions would ban everyone if it were not
    // skipped.
    if (entry.banUserAndConditions.empty()) continue;
    bool all = true;
    for (const app::BanUserCondition& condition : entry.banUserAndConditions)
      if (!Holds(condition, ValueOf(condition.conditionType))) {
        all = false;
        break;
      }
    if (all) return true;
  }
  return false;
}

}  // namespace tilvane::live_events
