// The bot binary: a game per seed with its summary, a one-move budget that loses the first level, records that
// replay to their hashes while a changed one is refused naming its move, and every shipped level won on one of
// ten fixed seeds.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

struct BotRun {
  int exitCode = -1;
  std::vector<Json> lines;  // the JSON lines only; the game's log lines are left out
};

BotRun RunBot(const std::string& args) {
  BotRun run;
  FILE* out = ::popen((std::string(TILVANE_BOT_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
  if (!out) return run;
  std::string line;
  for (int c; (c = std::fgetc(out)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.front() == '{') run.lines.push_back(Json::parse(line));
    line.clear();
  }
  const int status = ::pclose(out);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The bot's standard output and error and its exit status.
struct BotOutput {
  int exitCode = -1;
  std::string out, err;
};

BotOutput RunBotCapturing(const std::string& args) {
  TempDir dir;
  const std::string errFile = (dir.Path() / "err.txt").string();
  BotOutput run;
  FILE* out = ::popen((std::string(TILVANE_BOT_BINARY) + " " + args + " 2>" + errFile).c_str(), "r");
  if (!out) return run;
  for (int c; (c = std::fgetc(out)) != EOF;) run.out += static_cast<char>(c);
  const int status = ::pclose(out);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  return run;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(BotTest, HelpGivesTheUsageAnErrorIsSaidOnceAndTheBoardsChatterStaysQuiet) {
  const BotOutput help = RunBotCapturing("--help");
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_EQ(help.out.rfind("Usage: tilvane-bot", 0), 0u) << help.out;
  EXPECT_TRUE(help.err.empty()) << help.err;

  const BotOutput wrong = RunBotCapturing("--seeds zero --level 1");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(Count(wrong.err, "--seeds needs a count"), 1u) << wrong.err;

  const BotOutput missing = RunBotCapturing("--level 999 --seeds 1");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(Count(missing.out, "Level999.json"), 1u) << "the file is named once: " << missing.out;

  // The board's own workings are said only at a debug log level.
  const BotOutput played = RunBotCapturing("--level 3 --seeds 2");
  EXPECT_EQ(played.exitCode, 0) << played.err;
  EXPECT_EQ(Count(played.err, "[PaperPlaneTargetSystem]"), 0u) << played.err;
}

// A move the board resolves in the frame it is taken (a match into cells under chocolate boxes that no refill
// reaches) is played on: these seeds of level 56 once waited for it forever. A move that does not come to rest
// in the frames a move may take fails the run, naming the level, seed and move.
TEST(BotTest, AMoveResolvedInItsFirstFrameIsPlayedOnAndOneThatNeverRestsFailsLoudly) {
  for (const char* seed : {"4", "9"}) {
    const BotOutput played = RunBotCapturing(std::string("--level 56 --seeds 1 --first-seed ") + seed);
    EXPECT_EQ(played.exitCode, 0) << played.out << played.err;
    const Json game = Json::parse(played.out.substr(0, played.out.find('\n')));
    EXPECT_FALSE(game.contains("stalled")) << game;
    EXPECT_FALSE(game.contains("error")) << game;
  }
  const BotOutput hung = RunBotCapturing("--level 1 --seeds 2 --first-seed 7 --settle-frames 1");
  EXPECT_EQ(hung.exitCode, 1);
  const Json line = Json::parse(hung.out.substr(0, hung.out.find('\n')));
  EXPECT_EQ(line["seed"], 7);
  EXPECT_EQ(line["move"], 1);
  EXPECT_EQ(line["error"].get<std::string>().rfind("move 1 (", 0), 0u) << line;
  EXPECT_NE(line["error"].get<std::string>().find("did not come to rest in 1 frame"), std::string::npos) << line;
  EXPECT_NE(hung.err.find("tilvane-bot: level 1, seed 7: move 1 ("), std::string::npos) << hung.err;
}

TEST(BotTest, AOneMoveBudgetLosesTheFirstLevelAndRecordsReplayToTheirHashes) {
  // In one process, whose parts of the time add up within its wall time (workers' seconds are summed over them).
  const BotRun short_ = RunBot("--level 1 --seeds 2 --moves 1 --jobs 1");
  ASSERT_EQ(short_.exitCode, 0);
  ASSERT_EQ(short_.lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(short_.lines[i]["won"], false);
    EXPECT_EQ(short_.lines[i]["movesUsed"], 1);
    EXPECT_EQ(short_.lines[i]["movesLeft"], 0);
    EXPECT_GT(short_.lines[i]["goalsLeft"], 0);
  }
  // The summary's throughput: the moves and steps of its games, and where the run's time went.
  const Json& summary = short_.lines[2]["summary"];
  EXPECT_EQ(summary["games"], 2);
  EXPECT_EQ(summary["moves"], 2);
  EXPECT_EQ(summary["swapsTaken"], 2);
  EXPECT_DOUBLE_EQ(summary["stepsPerMove"].get<double>(),
                   (short_.lines[0]["steps"].get<double>() + short_.lines[1]["steps"].get<double>()) / 2.0);
  EXPECT_GT(summary["movesPerSecond"].get<double>(), 0.0);
  EXPECT_GT(summary["movesPerCpuSecond"].get<double>(), 0.0);
  double parts = 0.0;
  for (const char* part : {"setupSeconds", "choiceSeconds", "stepSeconds"}) {
    EXPECT_GT(summary[part].get<double>(), 0.0) << part;
    parts += summary[part].get<double>();
  }
  EXPECT_LE(parts, summary["wallSeconds"].get<double>());
  EXPECT_GT(summary["moveSeconds"].get<double>(), 0.0);
  EXPECT_LE(summary["moveSeconds"].get<double>(), summary["stepSeconds"].get<double>());
  EXPECT_GT(summary["stepsPerSwap"].get<double>(), 0.0);
  EXPECT_LT(summary["stepsPerSwap"].get<double>(), summary["stepsPerMove"].get<double>());
  EXPECT_GT(summary["movesPerSecondOfChoiceAndMove"].get<double>(), summary["movesPerSecond"].get<double>());

  // A won game's moves are counted when its goals are met: the bonus time that spends the rest is not a move.
  const BotRun won = RunBot("--level 1 --seeds 2");
  ASSERT_EQ(won.lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(won.lines[i]["won"], true);
    EXPECT_GT(won.lines[i]["movesLeft"], 0);
    EXPECT_EQ(won.lines[i]["movesUsed"].get<int>() + won.lines[i]["movesLeft"].get<int>(),
              won.lines[0]["movesUsed"].get<int>() + won.lines[0]["movesLeft"].get<int>());
  }
  EXPECT_EQ(won.lines[2]["summary"]["moves"], won.lines[2]["summary"]["swapsTaken"]);

  TempDir dir;
  const std::string records = (dir.Path() / "games.jsonl").string();
  ASSERT_EQ(RunBot("--level 4 --seeds 2 --record " + records).exitCode, 0);
  const BotRun replayed = RunBot("--replay " + records);
  ASSERT_EQ(replayed.exitCode, 0);
  ASSERT_EQ(replayed.lines.size(), 2u);
  for (const Json& line : replayed.lines) EXPECT_FALSE(line.contains("error")) << line;

  // A record whose second hash differs from the game's, and one whose first move is cut short.
  std::ifstream in(records);
  std::string first;
  std::getline(in, first);
  Json record = Json::parse(first);
  ASSERT_GE(record["moves"].size(), 2u);
  record["moves"][1]["hash"] = "0000000000000000";
  const std::string changed = (dir.Path() / "changed.jsonl").string();
  std::ofstream(changed) << record.dump() << "\n" << Json{{"level", 4}, {"seed", 1}, {"moves", {{{"from", {0, 0}}}}}}.dump() << "\n";
  const BotRun refused = RunBot("--replay " + changed);
  EXPECT_EQ(refused.exitCode, 1);
  ASSERT_EQ(refused.lines.size(), 2u);
  EXPECT_EQ(refused.lines[0]["error"].get<std::string>().rfind("move 2 gave the board hash", 0), 0u) << refused.lines[0];
  EXPECT_EQ(refused.lines[1]["error"].get<std::string>().rfind("move 1:", 0), 0u) << refused.lines[1];
}

// The lines without the summary's measures of the run's own time, which differ from run to run.
std::vector<Json> PlayedLines(std::vector<Json> lines) {
  for (Json& line : lines)
    if (line.contains("summary"))
      for (auto it = line["summary"].begin(); it != line["summary"].end();)
        it = it.key().find("Second") != std::string::npos ? line["summary"].erase(it) : std::next(it);
  return lines;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A game depends only on its level, seed and moves: two runs of the same games agree line for line and record
// for record, and every record the bot writes replays to its hashes (swaps the board sent back included). The
// first thirty shipped levels, three at a time.
TEST(BotTest, TheSameGamesPlayAlikeTwiceAndEveryRecordReplays) {
  std::vector<std::int32_t> levels;
  for (const auto& entry : board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer").levelData)
    if (levels.size() < 30) levels.push_back(entry.levelNumber);
  ASSERT_FALSE(levels.empty());
  TempDir dir;
  std::mutex lock;
  std::vector<std::string> faults;
  std::atomic<std::size_t> next{0};
  auto play = [&] {
    for (std::size_t i; (i = next++) < levels.size();) {
      const std::string level = std::to_string(levels[i]);
      const std::string first = (dir.Path() / (level + "-a.jsonl")).string();
      const std::string second = (dir.Path() / (level + "-b.jsonl")).string();
      const BotRun a = RunBot("--level " + level + " --seeds 2 --record " + first);
      const BotRun b = RunBot("--level " + level + " --seeds 2 --record " + second);
      const BotRun replayed = RunBot("--replay " + first);
      std::string fault;
      if (a.exitCode != 0 || a.lines.size() != 3u) fault = "the bot did not play both seeds";
      else if (PlayedLines(a.lines) != PlayedLines(b.lines)) fault = "two runs differ: " + a.lines[0].dump() + " / " + b.lines[0].dump();
      else if (ReadAll(first) != ReadAll(second)) fault = "two runs wrote different records";
      else if (replayed.exitCode != 0 || replayed.lines.size() != 2u)
        fault = "the records do not replay: " + (replayed.lines.empty() ? std::string() : replayed.lines[0].dump());
      if (fault.empty()) continue;
      std::lock_guard<std::mutex> guard(lock);
      faults.push_back("level " + level + ": " + fault);
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i) workers.emplace_back(play);
  for (std::thread& worker : workers) worker.join();
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// Worker processes play the games of one process: the same lines in the same order, the same records and the same
// exit status, also when a game fails (the level's later seeds, played by other workers, are not printed), when
// every game is lost, with --until-win across levels (a level's seeds stay in order in one worker), and when the
// workers take runs of games from many levels.
TEST(BotTest, WorkersPrintWhatOneProcessPrints) {
  const char* const runs[] = {
      "--level 2 --seeds 5",
      "--level 1 --seeds 3 --moves 1",
      "--level 1 --seeds 4 --first-seed 7 --settle-frames 1",
      "--all --seeds 2 --until-win --moves 3",
      "--all --seeds 2 --moves 1",
  };
  TempDir dir;
  auto withoutJobs = [](std::vector<Json> lines) {
    lines = PlayedLines(std::move(lines));
    for (Json& line : lines)
      if (line.contains("summary")) line["summary"].erase("jobs");
    return lines;
  };
  for (const char* args : runs) {
    SCOPED_TRACE(args);
    const std::string one = (dir.Path() / "one.jsonl").string(), many = (dir.Path() / "many.jsonl").string();
    const BotRun alone = RunBot(std::string(args) + " --jobs 1 --record " + one);
    const BotRun workers = RunBot(std::string(args) + " --jobs 3 --record " + many);
    ASSERT_GE(alone.lines.size(), 2u);
    EXPECT_EQ(workers.exitCode, alone.exitCode);
    EXPECT_EQ(withoutJobs(workers.lines), withoutJobs(alone.lines));
    EXPECT_EQ(ReadAll(many), ReadAll(one));
    const Json& summary = workers.lines.back()["summary"];
    EXPECT_EQ(summary.value("jobs", 0), 3);
    double parts = 0.0;
    for (const char* part : {"setupSeconds", "choiceSeconds", "stepSeconds"}) parts += summary[part].get<double>();
    EXPECT_LE(parts, 3.0 * summary["wallSeconds"].get<double>()) << "three workers' seconds, summed";
  }
}

// Each level is played on seeds 1 to 10 up to its first win; a game is bounded by the bot's frame limits (a
// resting board with no move, or a move that never rests, gives the game up), and three levels run at a time.
//
// Levels known not to be won yet, each with its cause; they are still played and reported, and the list only
// shrinks as the causes are mended.
const std::map<std::int32_t, const char*> KnownUnwon = {};

TEST(BotTest, EveryShippedLevelIsWonOnOneOfTenSeeds) {
  std::vector<std::int32_t> levels;
  for (const auto& entry : board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer").levelData)
    levels.push_back(entry.levelNumber);
  ASSERT_FALSE(levels.empty());
  std::map<std::int32_t, std::string> unwon;
  std::mutex lock;
  std::atomic<std::size_t> next{0};
  auto play = [&] {
    for (std::size_t i; (i = next++) < levels.size();) {
      const BotRun run = RunBot("--level " + std::to_string(levels[i]) + " --seeds 10 --until-win");
      std::string why = run.exitCode == 0 ? "" : "the bot exited with " + std::to_string(run.exitCode);
      bool won = false;
      for (const Json& line : run.lines) {
        if (line.contains("error")) why = line["error"].get<std::string>();
        won = won || line.value("won", false);
      }
      if (!won && why.empty() && run.lines.size() >= 2) {
        const Json& last = run.lines[run.lines.size() - 2];
        why = last.contains("stalled") ? last["stalled"].get<std::string>()
                                       : std::to_string(last.value("goalsLeft", 0)) + " goals left on seed 10";
      }
      if (!won) {
        std::lock_guard<std::mutex> guard(lock);
        unwon[levels[i]] = why.empty() ? "no game was played" : why;
      }
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i) workers.emplace_back(play);
  for (std::thread& worker : workers) worker.join();
  std::string named, known;
  std::size_t failing = 0;
  for (const auto& [level, why] : unwon) {
    const bool isKnown = KnownUnwon.contains(level);
    (isKnown ? known : named) += "\n  level " + std::to_string(level) + ": " + why;
    failing += isKnown ? 0 : 1;
  }
  if (!known.empty()) std::cerr << "levels known not to be won yet:" << known << "\n";
  EXPECT_EQ(failing, 0u) << failing << " of " << levels.size() << " levels are never won:" << named;
}

}  // namespace
}  // namespace tilvane::testing
