#include "DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tilvane::tools {

DifficultyCurve FitDifficultyCurve(const std::vector<LevelResult>& results) {
  DifficultyCurve curve;
  // Least squares over the levels not marked hard: the hard ones are meant to sit under the line.
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const LevelResult& r : results) {
    if (r.hard) continue;
    const double x = r.level;
    n += 1;
    sx += x;
    sy += r.winRate;
    sxx += x * x;
    sxy += x * r.winRate;
  }
  const double denominator = n * sxx - sx * sx;
  if (n > 1 && std::abs(denominator) > 1e-9) {
    curve.slope = (n * sxy - sx * sy) / denominator;
    curve.intercept = (sy - curve.slope * sx) / n;
  } else if (n > 0) {
    curve.intercept = sy / n;
  }
  std::vector<const LevelResult*> ordinary;
  for (const LevelResult& r : results)
    if (!r.hard) ordinary.push_back(&r);
  for (const LevelResult& r : results) {
    CurveLine line{r.level, r.winRate, curve.intercept + curve.slope * r.level, 0.0, r.hard};
    // The two nearest ordinary levels below and above.
    std::vector<const LevelResult*> near;
    for (const LevelResult* o : ordinary)
      if (o->level != r.level) near.push_back(o);
    std::sort(near.begin(), near.end(), [&](const LevelResult* a, const LevelResult* b) {
      return std::abs(a->level - r.level) < std::abs(b->level - r.level);
    });
    double sum = 0;
    int count = 0;
    for (const LevelResult* o : near) {
      if (count == 4) break;
      sum += o->winRate;
      ++count;
    }
    line.neighbours = count > 0 ? sum / count : r.winRate;
    curve.levels.push_back(line);
  }
  for (const CurveLine& line : curve.levels) {
    const std::int32_t first = (line.level - 1) / 10 * 10 + 1;
    if (curve.bands.empty() || curve.bands.back().first != first) curve.bands.push_back({first, first + 9, 0.0, 0.0});
  }
  for (DifficultyCurve::Band& band : curve.bands) {
    int count = 0;
    for (const CurveLine& line : curve.levels) {
      if (line.level < band.first || line.level > band.last) continue;
      band.meanWinRate += line.winRate;
      band.meanTrend += line.trend;
      ++count;
    }
    if (count > 0) {
      band.meanWinRate /= count;
      band.meanTrend /= count;
    }
  }
  return curve;
}

std::string FormatDifficultyCurve(const DifficultyCurve& curve) {
  std::string out;
  char row[160];
  std::snprintf(row, sizeof row, "\nTrend (levels not marked hard): %.1f%% at level 1, %+.2f points a level\n\n",
                (curve.intercept + curve.slope) * 100.0, curve.slope * 100.0);
  out += row;
  out += "| Levels | Mean win rate | Mean trend |\n|---|---:|---:|\n";
  for (const DifficultyCurve::Band& band : curve.bands) {
    std::snprintf(row, sizeof row, "| %d-%d | %.0f%% | %.0f%% |\n", band.first, band.last, band.meanWinRate * 100.0,
                  band.meanTrend * 100.0);
    out += row;
  }
  out += "\n| Level | Win rate | Trend | Below trend | Neighbours | Hard |\n|---:|---:|---:|---:|---:|:---:|\n";
  for (const CurveLine& line : curve.levels) {
    std::snprintf(row, sizeof row, "| %d | %.0f%% | %.0f%% | %.0f | %.0f%% | %s |\n", line.level, line.winRate * 100.0,
                  line.trend * 100.0, (line.trend - line.winRate) * 100.0, line.neighbours * 100.0, line.hard ? "hard" : "");
    out += row;
  }
  return out;
}

}  // namespace tilvane::tools
