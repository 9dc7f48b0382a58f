// The curve the bot fits through a level set and the targets it holds it to: a set that falls steadily with its hard
// levels under their neighbours holds; each way of missing a target is named once, by its level or band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DifficultyCurve.h"

namespace tilvane::tools {
namespace {

// Thirty levels on a line from 98% at level 1 to 50% at level 70 (the targets' slope), every fifth from level 15
// marked hard and put 25 points under it.
std::vector<LevelResult> SteadySet() {
  std::vector<LevelResult> set;
  for (std::int32_t level = 1; level <= 70; ++level) {
    const bool hard = level >= 15 && level % 5 == 0;
    const double line = 0.98 - 0.48 * (level - 1) / 69.0;
    set.push_back({level, hard ? line - 0.25 : line, hard});
  }
  return set;
}

std::string Faults(const std::vector<LevelResult>& set) {
  std::string text;
  for (const std::string& fault : CheckDifficultyCurve(FitDifficultyCurve(set))) text += fault + "\n";
  return text;
}

TEST(DifficultyCurveTest, ASteadySetHoldsAndItsLineRunsThroughTheOrdinaryLevels) {
  const DifficultyCurve curve = FitDifficultyCurve(SteadySet());
  EXPECT_NEAR(curve.intercept + curve.slope, 0.98, 1e-9) << "the hard levels stay out of the fit";
  EXPECT_NEAR(curve.intercept + curve.slope * 70, 0.50, 1e-9);
  EXPECT_EQ(Faults(SteadySet()), "");
}

TEST(DifficultyCurveTest, EachMissedTargetIsNamed) {
  struct Case {
    const char* what;
    void (*change)(std::vector<LevelResult>&);
    const char* named;
  };
  const Case cases[] = {
      {"an easy level lost too often", [](auto& set) { set[4].winRate = 0.85; }, "level 5 is won 85%"},
      {"a level never won", [](auto& set) { set[29].winRate = 0.0; }, "level 30 is never won"},
      {"a hard level too close", [](auto& set) { set[19].winRate += 0.15; }, "hard level 20 sits 10 points"},
      {"a hard level too far under", [](auto& set) { set[19].winRate -= 0.10; }, "hard level 20 sits 35 points"},
      {"an ordinary level deep under the line", [](auto& set) { set[40].winRate -= 0.25; }, "level 41 sits"},
      {"a band over the one before", [](auto& set) {
         for (std::size_t i = 30; i < 40; ++i) set[i].winRate += 0.12;
       },
       "levels 31-40 are won"},
      {"a set that does not get harder", [](auto& set) {
         for (LevelResult& r : set) r.winRate = r.hard ? 0.65 : 0.9;
       },
       "the trend reaches 90% at level 70"},
  };
  for (const Case& c : cases) {
    std::vector<LevelResult> set = SteadySet();
    c.change(set);
    EXPECT_NE(Faults(set).find(c.named), std::string::npos) << c.what << ":\n" << Faults(set);
  }
}

}  // namespace
}  // namespace tilvane::tools
