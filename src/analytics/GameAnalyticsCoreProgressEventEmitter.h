// The game-analytics service's level events: progression start, fail and complete, and the design events
// of moves bought and boosters used.
#pragma once
#include <optional>
#include <string>

#include "analytics/ICoreGameEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class GameAnalyticsHelper;

class GameAnalyticsCoreProgressEventEmitter final : public ICoreGameEventEmitter {
 public:
  void Inject(di::Injector& in);
  void Start(const board::LevelModel& level, app::CoreLevelContext context) override;
  // An aborted level counts as a plain "fail"; isLevelAbort is not passed on.
  void Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context) override;
  // The remaining moves become the event's score, and the coin reward is left out.
  void Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t coinReward,
           app::CoreLevelContext context) override;
  // Sends a bare event without a value; the turn is not reported.
  void MovePurchased(std::int32_t level, bool isWin, std::int32_t turn) override;
  // This method and the five after it differ only in the suffix they give to Consumed, which sends
  // the count as the event's value.
  void ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin) override;
  void ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin) override;

  // "Levels:12:Lose:" after losing level 12.
  static std::string Category(std::int32_t level, bool isWin);

 private:
  // Levels without a number send nothing.
  void Progression(const char* status, const board::LevelModel& level, std::optional<int> score = {});
  // The suffix is joined directly to Category's text, which already ends in a colon.
  void Consumed(const char* suffix, std::int32_t level, std::int32_t count, bool isWin);

  GameAnalyticsHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
