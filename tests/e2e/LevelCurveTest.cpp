// The level set gets harder as a player goes on: the bot plays every level of the main set on a handful of fixed
// seeds (in worker processes) and the curve it measures is held to the set's targets, with bounds wide enough for
// win rates counted over so few games. On 30 seeds `tilvane-bot --all --seeds 30` holds the set to the full targets.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "DifficultyCurve.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

constexpr int kSeeds = 5;

struct Games {
  int played = 0, won = 0;
};

// Each level's games as the bot reports them, one JSON line a game; the exit status goes into `exitCode`.
std::map<std::int32_t, Games> PlayEveryLevel(int& exitCode) {
  std::map<std::int32_t, Games> games;
  const std::string command = std::string(TILVANE_BOT_BINARY) + " --all --seeds " + std::to_string(kSeeds) +
                              " --jobs 6 --markdown /dev/null 2>/dev/null";
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return games;
  std::string line;
  for (int c; (c = std::fgetc(out)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.front() == '{') {
      const Json game = Json::parse(line, nullptr, false);
      if (game.is_object() && game.contains("level") && game.contains("won")) {
        Games& level = games[game["level"].get<std::int32_t>()];
        ++level.played;
        level.won += game["won"].get<bool>() ? 1 : 0;
      }
    }
    line.clear();
  }
  const int status = ::pclose(out);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return games;
}

TEST(LevelCurveTest, TheSetGetsHarderLevelByLevelAndItsHardLevelsSitUnderTheirNeighbours) {
  std::vector<tools::LevelResult> results;
  int exitCode = -1;
  const std::map<std::int32_t, Games> games = PlayEveryLevel(exitCode);
  ASSERT_EQ(exitCode, 0) << "the bot could not play the set";
  const auto index = board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer");
  for (const auto& entry : index.levelData) {
    const auto it = games.find(entry.levelNumber);
    ASSERT_TRUE(it != games.end() && it->second.played == kSeeds) << "level " << entry.levelNumber << " was not played";
    bool hard = false;
    for (const auto& version : entry.versions) hard = hard || version.difficulty != board::LevelDifficulty::Normal;
    results.push_back({entry.levelNumber, static_cast<double>(it->second.won) / kSeeds, hard});
  }
  const tools::DifficultyCurve curve = tools::FitDifficultyCurve(results);

  // One game of five is 20 points: each bound leaves room for a game or two either way.
  tools::CurveTargets fewSeeds;
  fewSeeds.easyWinRate = 0.8;
  fewSeeds.endTrendTolerance = 0.15;
  fewSeeds.bandRise = 0.12;
  fewSeeds.hardUnderMin = -1.0;  // held on average below
  fewSeeds.hardUnderMax = 1.0;
  fewSeeds.underTrendMax = 0.45;
  fewSeeds.everyLevelWon = false;
  std::string faults;
  for (const std::string& fault : tools::CheckDifficultyCurve(curve, fewSeeds)) faults += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << "the curve on " << kSeeds << " seeds misses:" << faults << "\n"
                              << tools::FormatDifficultyCurve(curve);

  EXPECT_LT(curve.slope, -0.003) << "the trend does not fall: " << curve.slope * 100.0 << " points a level";
  double under = 0.0;
  int hardLevels = 0;
  for (const tools::CurveLine& line : curve.levels) {
    if (!line.hard) continue;
    under += line.neighbours - line.winRate;
    ++hardLevels;
  }
  ASSERT_GT(hardLevels, 0) << "no level of the set is marked hard";
  under /= hardLevels;
  EXPECT_GE(under, 0.12) << "the hard levels sit only " << under * 100.0 << " points under their neighbours on average";
  EXPECT_LE(under, 0.38) << "the hard levels sit " << under * 100.0 << " points under their neighbours on average";
}

}  // namespace
}  // namespace tilvane::testing
