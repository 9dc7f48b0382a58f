// The part of every in-house event that all events share (who the player is, where they stand, their
// balances, the build and its market) and the small conversions the event families need: page names,
// difficulty, item and advert names, transaction ids and the live events' start and finish keys. One
// application-wide instance; it keeps no state and reads every value at the moment of the call.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "analytics/EventParameters.h"
#include "analytics/InventoryFailedOrigin.h"
#include "analytics/TransactionData.h"
#include "app/config/CoreLevelContext.h"
#include "app/config/ResourceType.h"
#include "storage/AdZone.h"

namespace tilvane::app {
struct BuildConfigs;
class CoreMetaData;
}  // namespace tilvane::app
namespace tilvane::board {
class LevelModel;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
struct LiveEventServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class INuvelaGameQueries;
struct NuvelaEventTiming;

class NuvelaEventHelper {
 public:
  NuvelaEventHelper() = default;
  // Made directly (tests, tools); none of the objects is owned.
  NuvelaEventHelper(storage::PlayerPrefsManager& prefs, const app::BuildConfigs& buildConfigs,
                    const app::CoreMetaData& coreMetaData, const INuvelaGameQueries& game)
      : _prefs(&prefs), _buildConfigs(&buildConfigs), _coreMetaData(&coreMetaData), _game(&game) {}
  void Inject(di::Injector& in);

  // levelNumber -1 stands for the current level.
  EventParameters GetDefaultParameters(int levelNumber = -1) const;
  EventParameters GetGeneralParameters() const;
  EventParameters GetBusinessEventParameters() const;
  EventParameters GetSocialEventParameters() const;
  EventParameters GetMetaEventParameters() const;
  EventParameters GetStoryEventParameters() const;
  EventParameters GetFlagParameters() const;
  EventParameters GetMiniGameParameters() const;
  EventParameters GetProgressEventParameters(const board::LevelModel* levelModel) const;
  EventParameters GetMoveEfficiencyEventParameters(const board::LevelModel* levelModel) const;
  EventParameters GetLiveOpsEventParameters(const live_events::LiveEventServerData& serverData, int eventNumber) const;
  EventParameters GetLiveOpsEventParameters(const NuvelaEventTiming& eventTiming, int minVersion, int eventNumber) const;
  EventParameters& GetEmitOnStartLiveOpsEvent(EventParameters& parameters) const;
  EventParameters& GetEmitOnFinishLiveOpsEvent(EventParameters& parameters, const std::optional<std::string>& itemName) const;

  void AddCoreProgressionEventPageName(const std::string& prefixValue, const std::string& defaultValue,
                                       EventParameters& dict, app::CoreLevelContext context) const;
  std::string GetCoreProgressionPageName(const std::string& prefixValue, const std::string& defaultValue,
                                         app::CoreLevelContext context) const;
  std::pair<std::string, int> GetLiveOpsNameAndEventNumber(app::CoreLevelContext context) const;

  int GetStateLevel() const;
  int GetPlayerLevel(int levelNumber) const;
  std::string GetCurrentEvents() const;
  bool IsCatEvent() const;
  bool IsNLEvent() const;
  int CurrentLevel() const;

  static std::string GetDifficulty(const board::LevelModel* levelModel);
  static TransactionData GetTransactionData(TransactionType type, app::ResourceType resource, std::int32_t amount) {
    return {type, resource, amount};
  }
  static int GetTransactionsId(bool isSource, bool isSink);
  // Throws std::out_of_range naming "type" for anything but a booster or power-up.
  static std::string GetResourceItemName(app::ResourceType type);
  static bool IsBoosterOrPowerUp(app::ResourceType type);

  std::string GetAdScenarioName(storage::AdZone zone) const;
  int GetAdScenarioNumber(storage::AdZone zone) const;
  static std::string GetAdRewardTypeName(storage::AdZone zone);

  static std::string GetInventoryFailedItemType(InventoryFailedOrigin origin);
  static std::string GetInventoryFailedItemName(InventoryFailedOrigin origin, int extraMoveTurn);
  static std::string GetInventoryFailedActivityType(InventoryFailedOrigin origin);
  int GetInventoryFailedFrequency(InventoryFailedOrigin origin, int extraMoveTurn) const;
  void IncreaseInventoryFailedFrequency(InventoryFailedOrigin origin, int extraMoveTurn) const;

  storage::PlayerPrefsManager& Prefs() const { return *_prefs; }
  const INuvelaGameQueries& Game() const { return *_game; }

 private:
  EventParameters WithFeature(const char* feature) const;

  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::CoreMetaData* _coreMetaData = nullptr;
  const INuvelaGameQueries* _game = nullptr;
};

}  // namespace tilvane::analytics
