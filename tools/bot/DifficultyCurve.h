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

DifficultyCurve FitDifficultyCurve(const std::vector<LevelResult>& results);
// Markdown: the fitted line, the bands of ten, then every level.
std::string FormatDifficultyCurve(const DifficultyCurve& curve);

}  // namespace tilvane::tools
