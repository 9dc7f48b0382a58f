// The headless player.
//
//   tilvane-bot --level N [--seeds K] [--first-seed S] [--moves B] [--settle-frames F] [--record FILE]
//   tilvane-bot --all [--seeds K] [--until-win] [--markdown FILE]
//   tilvane-bot --replay FILE
//
// One JSON line per game (level, seed, won, movesUsed, movesLeft, goalsLeft, steps, seconds of play at 60
// frames a second), then a summary line: the games, wins, moves (the level's moves gone when it stopped) and
// the bot's swaps the board took, the mean steps a move, and the run's throughput (moves a second of the
// process's CPU time and of the wall clock, from the start of main) with where the time went (each game's
// set-up and tear-down, its move choices, the board's steps, and the rest of the run); and the moves alone:
// the seconds and mean steps from a swap until the board rests, and moves a second of choosing and moving. --all
// plays every level of the main level index and writes the win rate and mean moves left of each as a
// Markdown table; --until-win plays a level's seeds only up to its first
// win. A game given up before its result (a board that offers no move, a move that never rests) says why in
// "stalled". --record writes each game's record, one a line;
// --replay plays the records of a file and prints, for each, whether it replays to its hashes. A move that does
// not come to rest in 600 frames (--settle-frames) is a fault of the game: the game's line says so with its
// seed and move, as standard error does, and the run fails. --help prints the usage. Exit status 0, 1 when a level could not be
// played, a move did not come to rest or a record did not replay, 2 for bad arguments.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "BotGame.h"
#include "DifficultyCurve.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "platform/engine/Resources.h"

namespace {

using Json = nlohmann::json;
using namespace tilvane;

struct Options {
  std::optional<std::int32_t> level;
  bool help = false;
  bool all = false;
  bool untilWin = false;
  std::int64_t seeds = 10;
  std::uint64_t firstSeed = 1;
  std::optional<std::int32_t> moves;
  int settleFrames = bot::BotGame::DefaultSettleFrames;
  std::optional<std::string> record, replay, markdown;
};

std::optional<std::int64_t> Whole(const std::string& text, std::int64_t min, std::int64_t max) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size() || value < min || value > max) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> Parse(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    auto number = [&](std::int64_t min, std::int64_t max) -> std::optional<std::int64_t> {
      const auto text = value();
      return text ? Whole(*text, min, max) : std::nullopt;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return std::nullopt;
    } else if (arg == "--all") {
      options.all = true;
    } else if (arg == "--until-win") {
      options.untilWin = true;
    } else if (arg == "--level") {
      const auto n = number(1, 1'000'000);
      if (!n) return "--level needs a level number from 1";
      options.level = static_cast<std::int32_t>(*n);
    } else if (arg == "--seeds") {
      const auto n = number(1, 100'000);
      if (!n) return "--seeds needs a count from 1 to 100000";
      options.seeds = *n;
    } else if (arg == "--first-seed") {
      const auto n = number(0, INT64_MAX);
      if (!n) return "--first-seed needs a whole number from 0";
      options.firstSeed = static_cast<std::uint64_t>(*n);
    } else if (arg == "--moves") {
      const auto n = number(1, 10'000);
      if (!n) return "--moves needs a count from 1 to 10000";
      options.moves = static_cast<std::int32_t>(*n);
    } else if (arg == "--settle-frames") {
      const auto n = number(1, 100'000);
      if (!n) return "--settle-frames needs a count of frames from 1 to 100000";
      options.settleFrames = static_cast<int>(*n);
    } else if (arg == "--record" || arg == "--replay" || arg == "--markdown") {
      const auto path = value();
      if (!path) return arg + " needs a file";
      (arg == "--record" ? options.record : arg == "--replay" ? options.replay : options.markdown) = *path;
    } else {
      return "unknown argument \"" + arg + "\"";
    }
  }
  const int modes = (options.level ? 1 : 0) + (options.all ? 1 : 0) + (options.replay ? 1 : 0);
  if (modes != 1) return "give one of --level N, --all or --replay FILE";
  return std::nullopt;
}

constexpr const char* kUsage =
    "Usage: tilvane-bot (--level N | --all | --replay FILE) [options]\n"
    "  --level N           play level N of the main levels on each seed\n"
    "  --all               play every level of the main level index and write the win rates as a Markdown table\n"
    "  --replay FILE       replay the game records of FILE, one a line, and say of each whether it replays\n"
    "  --seeds K           games per level, one per seed (1 to 100000; default 10)\n"
    "  --first-seed S      the first seed (default 1)\n"
    "  --until-win         stop a level's seeds at its first win\n"
    "  --moves B           a budget of B moves in place of the level's own (1 to 10000)\n"
    "  --settle-frames F   frames a move may take to come to rest before the run fails (default 600)\n"
    "  --record FILE       write each game's record to FILE, one a line\n"
    "  --markdown FILE     write the --all table to FILE instead of standard output\n"
    "  --help              show this text\n";

Json Line(const bot::GameResult& r) {
  Json line{{"level", r.level},        {"seed", r.seed},           {"won", r.won},
            {"movesUsed", r.movesUsed}, {"movesLeft", r.movesLeft}, {"goalsLeft", r.goalsLeft},
            {"steps", r.steps},         {"seconds", static_cast<double>(r.steps) / 60.0}};
  if (!r.stalled.empty()) line["stalled"] = r.stalled;
  return line;
}

// The tool's own measure of where its time goes, not the game's time: the steady clock is read directly.
using Steady = std::chrono::steady_clock;
double SecondsSince(Steady::time_point start) {
  return std::chrono::duration<double>(Steady::now() - start).count();
}

// Where a run's wall time went, in seconds.
struct Split {
  double setup = 0.0, choice = 0.0, steps = 0.0;
  // Within the steps: those of the bot's swaps, each until the board rests again.
  double moving = 0.0;
  std::int64_t movingSteps = 0;
};

struct Tally {
  std::int64_t games = 0, won = 0, movesLeft = 0, moves = 0, steps = 0, swaps = 0;
  void Add(const bot::GameResult& r) {
    swaps += r.swapsTaken;
    ++games;
    if (r.won) {
      ++won;
      movesLeft += r.movesLeft;
    }
    moves += r.movesUsed;
    steps += r.steps;
  }
  double WinRate() const { return games ? static_cast<double>(won) / static_cast<double>(games) : 0.0; }
  double MeanMovesLeft() const { return won ? static_cast<double>(movesLeft) / static_cast<double>(won) : 0.0; }
};

// Plays one level on its seeds; false when the level could not be played.
bool PlayLevel(std::int32_t level, const Options& options, const level::LevelScope::SharedRecords& shared,
               Tally& tally, Split& split, std::ostream* records) {
  for (std::int64_t i = 0; i < options.seeds; ++i) {
    const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(i);
    try {
      Steady::time_point start = Steady::now();
      auto game = std::make_unique<bot::BotGame>(level, seed, options.moves, shared);
      game->SetSettleFrames(options.settleFrames);
      split.setup += SecondsSince(start);
      start = Steady::now();
      driver::GameRecord record;
      const bot::GameResult result = game->Play(records ? &record : nullptr);
      split.steps += SecondsSince(start) - result.choiceSeconds;
      split.choice += result.choiceSeconds;
      split.moving += result.moveSeconds;
      split.movingSteps += result.moveSteps;
      start = Steady::now();
      game.reset();
      split.setup += SecondsSince(start);
      tally.Add(result);
      std::cout << Line(result).dump() << std::endl;
      if (records) *records << driver::ToJson(record).dump() << "\n";
      if (result.won && options.untilWin) break;
    } catch (const bot::MoveDidNotSettle& e) {
      // A hang of the game itself: loud, with what replays it.
      std::cout << Json{{"level", level}, {"seed", seed}, {"move", e.move}, {"error", e.what()}}.dump() << std::endl;
      std::cerr << "tilvane-bot: level " << level << ", seed " << seed << ": " << e.what() << "\n";
      return false;
    } catch (const std::exception& e) {
      std::cout << Json{{"level", level}, {"seed", seed}, {"error", e.what()}}.dump() << std::endl;
      return false;
    }
  }
  return true;
}

int Replay(const std::string& path, const level::LevelScope::SharedRecords& shared) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "tilvane-bot: cannot open \"" << path << "\"\n";
    return 1;
  }
  int failed = 0;
  long number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Json answer{{"record", number}};
    const Json json = Json::parse(line, nullptr, false);
    const auto read = driver::ReadGameRecord(json);
    if (json.is_discarded()) {
      answer["error"] = "not JSON";
    } else if (const auto* error = std::get_if<std::string>(&read)) {
      answer["error"] = *error;
    } else {
      const auto& record = std::get<driver::GameRecord>(read);
      try {
        bot::BotGame game(record.level, record.seed, std::nullopt, shared);
        if (auto refused = game.Replay(record)) answer["error"] = *refused;
        else answer["replayed"] = record.moves.size();
      } catch (const std::exception& e) {
        answer["error"] = e.what();
      }
    }
    if (answer.contains("error")) ++failed;
    std::cout << answer.dump() << std::endl;
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Steady::time_point runStart = Steady::now();
  const std::clock_t cpuStart = std::clock();
  Options options;
  if (auto error = Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::cerr << "tilvane-bot: " << *error << "\n" << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  // The assets folder and the records every level reads alike are found and read once, not for every game.
  engine::Resources::SetAssetsRoot(engine::Resources::AssetsRoot());
  std::shared_ptr<const level::LevelScope::SharedRecords> shared;
  try {
    shared = level::LevelScope::SharedRecords::Load();
  } catch (const std::exception& e) {
    std::cerr << "tilvane-bot: " << e.what() << "\n";
    return 1;
  }
  if (options.replay) return Replay(*options.replay, *shared);

  std::unique_ptr<std::ofstream> records;
  if (options.record) {
    records = std::make_unique<std::ofstream>(*options.record);
    if (!*records) {
      std::cerr << "tilvane-bot: cannot write \"" << *options.record << "\"\n";
      return 2;
    }
  }
  std::vector<std::int32_t> levels;
  std::set<std::int32_t> hardLevels;
  if (options.level) {
    levels.push_back(*options.level);
  } else {
    try {
      for (const auto& entry : board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer").levelData) {
        levels.push_back(entry.levelNumber);
        // The curve sets the levels marked hard apart from the trend.
        for (const auto& version : entry.versions)
          if (version.difficulty != board::LevelDifficulty::Normal) hardLevels.insert(entry.levelNumber);
      }
    } catch (const std::exception& e) {
      std::cerr << "tilvane-bot: " << e.what() << "\n";
      return 1;
    }
  }
  Tally total;
  Split split;
  std::vector<std::pair<std::int32_t, Tally>> perLevel;
  bool ok = true;
  for (std::int32_t level : levels) {
    Tally tally;
    ok = PlayLevel(level, options, *shared, tally, split, records.get()) && ok;
    total.games += tally.games;
    total.won += tally.won;
    total.movesLeft += tally.movesLeft;
    total.moves += tally.moves;
    total.steps += tally.steps;
    total.swaps += tally.swaps;
    perLevel.emplace_back(level, tally);
  }
  const double wall = SecondsSince(runStart);
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const auto perSecond = [&](double seconds) { return seconds > 0.0 ? static_cast<double>(total.moves) / seconds : 0.0; };
  std::cout << Json{{"summary",
                     {{"games", total.games}, {"won", total.won}, {"winRate", total.WinRate()},
                      {"meanMovesLeft", total.MeanMovesLeft()}, {"moves", total.moves}, {"swapsTaken", total.swaps},
                      {"stepsPerMove", total.moves ? static_cast<double>(total.steps) / static_cast<double>(total.moves) : 0.0},
                      {"movesPerCpuSecond", perSecond(cpu)}, {"movesPerSecond", perSecond(wall)},
                      {"cpuSeconds", cpu}, {"wallSeconds", wall},
                      {"setupSeconds", split.setup}, {"choiceSeconds", split.choice}, {"stepSeconds", split.steps},
                      {"otherSeconds", wall - split.setup - split.choice - split.steps},
                      // The moves alone: choosing each and playing it until the board rests.
                      {"moveSeconds", split.moving},
                      {"stepsPerSwap", total.swaps ? static_cast<double>(split.movingSteps) / static_cast<double>(total.swaps) : 0.0},
                      {"movesPerSecondOfChoiceAndMove", perSecond(split.choice + split.moving)}}}}
                   .dump()
            << std::endl;
  if (options.all) {
    std::ofstream file;
    if (options.markdown) file.open(*options.markdown);
    std::ostream& out = options.markdown ? static_cast<std::ostream&>(file) : std::cout;
    out << "| Level | Win rate | Mean moves left |\n|---:|---:|---:|\n";
    std::vector<tools::LevelResult> curve;
    for (const auto& [level, tally] : perLevel) {
      char row[96];
      std::snprintf(row, sizeof row, "| %d | %.0f%% | %.1f |\n", level, tally.WinRate() * 100.0, tally.MeanMovesLeft());
      out << row;
      curve.push_back({level, tally.WinRate(), hardLevels.count(level) > 0});
    }
    out << tools::FormatDifficultyCurve(tools::FitDifficultyCurve(curve));
  }
  return ok ? 0 : 1;
}
