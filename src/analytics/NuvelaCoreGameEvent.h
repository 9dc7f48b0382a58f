// The level's in-house events, read from the level attempt's analytics record.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/TransactionData.h"
#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

class NuvelaEventHelper;
class CoreLevelAnalyticsData;
using EventWithTransactions = std::pair<EventParameters, std::vector<TransactionData>>;

// Helper and record are borrowed and both must be set before use. The record is read at each call,
// so it has to describe the right attempt at that moment.
class NuvelaCoreGameEvent {
 public:
  NuvelaCoreGameEvent() = default;
  NuvelaCoreGameEvent(NuvelaEventHelper& helper, const CoreLevelAnalyticsData& data) : _helper(&helper), _data(&data) {}
  void Inject(di::Injector& in);

  EventParameters GetStart(const board::LevelModel& levelModel, app::CoreLevelContext context) const;
  // Comes with two Source transactions: one star and coinReward coins.
  EventWithTransactions GetWin(const board::LevelModel& levelModel, app::CoreLevelContext context, int coinReward) const;
  EventWithTransactions GetDefeat(const board::LevelModel& levelModel, bool isExitFromLevel, app::CoreLevelContext context) const;
  // The record's IsWin decides what page_number means: moves used after a win, goals still open
  // after a loss.
  EventParameters GetResultChoice(const board::LevelModel& levelModel, app::CoreLevelContext context) const;
  // remainedMoves comes from the caller and is sent as given, whereas GetWin reads the record and
  // cuts negative values to 0.
  EventParameters GetExit(const board::LevelModel& levelModel, int remainedMoves, app::CoreLevelContext context) const;
  // The offer of the turn: its moves and coin price.
  EventWithTransactions GetMovePurchased(const board::LevelModel* levelModel, bool isWin, int turn) const;
  // The level is taken from the record, since no level is passed in.
  EventWithTransactions GetPowerUp(app::ResourceType type, int count, bool isBooster, float averageRemainedTarget) const;
  // Which goals were left: -1 none, 1 the first only, 2 the last only, 12 both.
  int GetLosePageNumber() const;

 private:
  NuvelaEventHelper* _helper = nullptr;
  const CoreLevelAnalyticsData* _data = nullptr;
};

}  // namespace tilvane::analytics
