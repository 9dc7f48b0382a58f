// Adjust's level events: wins and defeats with their transactions, result choices, starts, exits, bought
// extra moves, and the boosters and power-ups used in the level (one PowerUp event per kind).
#pragma once
#include "analytics/ICoreGameEventEmitter.h"
#include "app/config/ResourceType.h"

namespace tilvane::di {
// Forward declarations are enough here because the header only names these types in pointers and
// references. A source that calls through them has to include their full headers.
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class CoreLevelAnalyticsData;
class NuvelaCoreGameEvent;

// Sends through four borrowed objects and owns none of them. A default-constructed emitter starts
// with all four pointers null, so they must be filled before the first event.
class AdjustCoreGameEventEmitter final : public ICoreGameEventEmitter {
 public:
  AdjustCoreGameEventEmitter() = default;
  // Takes references but keeps their addresses, so all four objects must outlive the emitter. A
  // temporary token set would also bind to the const reference and leave _tokens dangling.
  AdjustCoreGameEventEmitter(AdjustEventHelper& helper, NuvelaCoreGameEvent& family, const AdjustEventConstants& tokens,
                             const CoreLevelAnalyticsData& data)
      : _helper(&helper), _family(&family), _tokens(&tokens), _data(&data) {}
  void Inject(di::Injector& in);

  void Start(const board::LevelModel& level, app::CoreLevelContext context) override;
  void Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context) override;
  // The win flag comes second here but last in the Consumed operations below. An integer converts
  // silently to bool, so arguments in the wrong order still compile.
  void MovePurchased(std::int32_t level, bool isWin, std::int32_t turn) override;
  void ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin) override;
  void Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context) override;
  void Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t finalScore,
           app::CoreLevelContext context) override;
  void ResultChoice(const board::LevelModel& level, app::CoreLevelContext context) override;

  // Not marked override, unlike the operations above. The kind is passed as a resource type, so
  // one signature serves boosters and power-ups, with isBooster telling them apart.
  void PowerUp(app::ResourceType type, int count, bool isBooster, float averageRemainedTarget);

 private:
  AdjustEventHelper* _helper = nullptr;
  NuvelaCoreGameEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
  const CoreLevelAnalyticsData* _data = nullptr;
};

}  // namespace tilvane::analytics
