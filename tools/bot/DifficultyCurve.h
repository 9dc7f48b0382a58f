// The level set's difficulty curve as the bot measured it: each level's win rate against a straight line fitted
// through the levels not marked hard, the mean of each band of ten levels, and for a hard level how far it sits
// under the levels beside it. Printed after the --all table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tilvane::tools {

struct LevelResult {
  std::int32_t level = 0;
  double winRate = 0.0;  // 0 to 1
  bool hard = false;     // marked Hard or SuperHard in the level index
};

struct CurveLine {
  std::int32_t level = 0;
  double winRate = 0.0;
  double trend = 0.0;       // the fitted line at this level
  double neighbours = 0.0;  // the mean of the nearest levels not marked hard, two on each side
  bool hard = false;
};

struct DifficultyCurve {
  double intercept = 0.0;  // the fitted win rate at level 0
  double slope = 0.0;      // per level
  std::vector<CurveLine> levels;
  struct Band {
    std::int32_t first = 0, last = 0;
    double meanWinRate = 0.0, meanTrend = 0.0;
  };
  std::vector<Band> bands;
};

// What the level set's curve is held to. The defaults are the set's own targets on 30 seeds; a run on fewer seeds
// measures each win rate more coarsely and passes looser bounds.
struct CurveTargets {
  std::int32_t easyLevels = 10;       // levels 1 to this are each won at least easyWinRate
  double easyWinRate = 0.90;
  std::int32_t endLevel = 70;         // the trend at this level is endTrend, give or take endTrendTolerance
  double endTrend = 0.50;
  double endTrendTolerance = 0.08;
  double bandRise = 0.0;              // a band's mean may sit at most this far over the band before it
  double hardUnderMin = 0.20;         // a hard level sits this far under its neighbours...
  double hardUnderMax = 0.30;         // ...and no further
  double underTrendMax = 0.15;        // an ordinary level sits at most this far under the trend
  bool everyLevelWon = true;          // every level is won at least once
};

DifficultyCurve FitDifficultyCurve(const std::vector<LevelResult>& results);
// Each way the curve misses the targets, one line each; empty when it holds.
std::vector<std::string> CheckDifficultyCurve(const DifficultyCurve& curve, const CurveTargets& targets = {});
// Markdown: the fitted line, the bands of ten, then every level.
std::string FormatDifficultyCurve(const DifficultyCurve& curve);

}  // namespace tilvane::tools
