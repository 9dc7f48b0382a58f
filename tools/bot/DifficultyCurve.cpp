/*
 * Turns per-level win rates into a fitted curve, then judges that curve and prints it.
 * FitDifficultyCurve works in passes over one DifficultyCurve: the line's slope and intercept
 * first, then a CurveLine per level which reads them, then the bands, averaged from those lines.
 * CheckDifficultyCurve and FormatDifficultyCurve only read the finished curve, so either can run
 * first or alone. Rates stay fractions of 1 throughout and become percentages or points only in
 * the text.
 */
#include "DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tilvane::tools {

// The lines come out in the order of the results. With no ordinary level at all, slope and
// intercept keep their zeros, and so does every trend.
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
  // Level numbers are whole, so the denominator is zero when all levels are the same and at least
  // 1 otherwise. Levels 1 and 11 won 0.9 and 0.8 give 2 * 122 - 144 = 100, a slope of -0.01 and an
  // intercept of 0.91. Without two distinct levels the line is flat at the mean.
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
    // Filled by position, so the values must follow the field order of CurveLine. Hard levels get
    // a trend too, though they had no part in the fit.
    CurveLine line{r.level, r.winRate, curve.intercept + curve.slope * r.level, 0.0, r.hard};
    // The two nearest ordinary levels below and above.
    std::vector<const LevelResult*> near;
    for (const LevelResult* o : ordinary)
      if (o->level != r.level) near.push_back(o);
    // Ordered by distance alone, whichever side a level is on: with no hard level near, level 20
    // reads 18, 19, 21 and 22, but level 1 reads 2 to 5.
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
    // With no other ordinary level to compare with, a level is its own neighbour and sits 0 points
    // under.
    line.neighbours = count > 0 ? sum / count : r.winRate;
    curve.levels.push_back(line);
  }
  for (const CurveLine& line : curve.levels) {
    // Integer division puts the tens at the end of their band: level 10 gives 9 / 10 * 10 + 1 = 1,
    // level 11 gives 11.
    const std::int32_t first = (line.level - 1) / 10 * 10 + 1;
    // Only the last band is compared, so each band appears once as long as the levels come in
    // ascending order.
    if (curve.bands.empty() || curve.bands.back().first != first) curve.bands.push_back({first, first + 9, 0.0, 0.0});
  }
  for (DifficultyCurve::Band& band : curve.bands) {
    int count = 0;
    for (const CurveLine& line : curve.levels) {
      if (line.level < band.first || line.level > band.last) continue;
      // The means hold sums until the division below. Hard levels count here, unlike in the fit.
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

std::vector<std::string> CheckDifficultyCurve(const DifficultyCurve& curve, const CurveTargets& targets) {
  std::vector<std::string> faults;
  char text[200];
  // Copies whatever the buffer holds, so each check formats its text before calling it.
  auto fault = [&] { faults.emplace_back(text); };
  auto points = [](double rate) { return rate * 100.0; };
  for (const CurveLine& line : curve.levels) {
    if (targets.everyLevelWon && line.winRate <= 0.0) {
      std::snprintf(text, sizeof text, "level %d is never won", line.level);
      fault();
    }
    if (line.level <= targets.easyLevels && line.winRate < targets.easyWinRate) {
      std::snprintf(text, sizeof text, "level %d is won %.0f%%, under the %.0f%% of the first %d levels",
                    line.level, points(line.winRate), points(targets.easyWinRate), targets.easyLevels);
      fault();
    }
    // Positive means harder than the reference. A hard level at 0.55 among neighbours at 0.80 is
    // 0.25 under, inside the default 0.20 to 0.30. Hard levels are held on both sides, ordinary
    // ones only from below.
    const double under = line.hard ? line.neighbours - line.winRate : line.trend - line.winRate;
    if (line.hard && (under < targets.hardUnderMin || under > targets.hardUnderMax)) {
      std::snprintf(text, sizeof text,
                    "hard level %d sits %.0f points under its neighbours (%.0f%% against %.0f%%), not %.0f to %.0f",
                    line.level, points(under), points(line.winRate), points(line.neighbours),
                    points(targets.hardUnderMin), points(targets.hardUnderMax));
      fault();
    }
    if (!line.hard && under > targets.underTrendMax) {
      std::snprintf(text, sizeof text,
                    "level %d sits %.0f points under the trend (%.0f%% against %.0f%%), more than %.0f", line.level,
                    points(under), points(line.winRate), points(line.trend), points(targets.underTrendMax));
      fault();
    }
  }
  // Read off the line itself, so the end level need not be among the levels played.
  const double end = curve.intercept + curve.slope * targets.endLevel;
  if (std::abs(end - targets.endTrend) > targets.endTrendTolerance) {
    std::snprintf(text, sizeof text, "the trend reaches %.0f%% at level %d, not %.0f%% give or take %.0f", points(end),
                  targets.endLevel, points(targets.endTrend), points(targets.endTrendTolerance));
    fault();
  }
  for (std::size_t i = 1; i < curve.bands.size(); ++i) {
    const DifficultyCurve::Band& before = curve.bands[i - 1];
    const DifficultyCurve::Band& band = curve.bands[i];
    // With the default rise of 0 an equal mean passes and the smallest increase does not. The text
    // rounds, so 0.612 after 0.608 is reported as 61% against 61%.
    if (band.meanWinRate > before.meanWinRate + targets.bandRise) {
      std::snprintf(text, sizeof text, "levels %d-%d are won %.0f%% on average, more than levels %d-%d (%.0f%%)",
                    band.first, band.last, points(band.meanWinRate), before.first, before.last,
                    points(before.meanWinRate));
      fault();
    }
  }
  return faults;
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
    // The below-trend column is signed, negative for a level won more often than the line says.
    std::snprintf(row, sizeof row, "| %d | %.0f%% | %.0f%% | %.0f | %.0f%% | %s |\n", line.level, line.winRate * 100.0,
                  line.trend * 100.0, (line.trend - line.winRate) * 100.0, line.neighbours * 100.0, line.hard ? "hard" : "");
    out += row;
  }
  return out;
}

}  // namespace tilvane::tools
