// Turns what a level attempt accumulated (extra moves bought, boosters and power-ups consumed) into analytics
// events once the level is won or finally lost. Lives with the level scope.
#pragma once
#include <cstdint>
#include <functional>

namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

class AnalyticsEventEmitter;
class CoreLevelAnalyticsData;

class LevelAnalyticsSystem {
 public:
  void Inject(di::Injector& in);
  // Closes the attempt (MatchId -1). While the attempt is still in the middle of the level (a loss that may be
  // continued) nothing is reported. The callback is not used.
  void Operate(const std::function<void()>& callback = {});

 private:
  AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  board::LevelModel* _levelModel = nullptr;
  std::int32_t _levelNumber = 0;
  bool _isWin = false;
};

}  // namespace tilvane::analytics
