// The headless player.
//
//   tilvane-bot --level N [--seeds K] [--first-seed S] [--moves B] [--settle-frames F] [--record FILE] [--jobs N]
//   tilvane-bot --all [--seeds K] [--until-win] [--markdown FILE] [--jobs N]
//   tilvane-bot --replay FILE
//
// One JSON line per game (level, seed, won, movesUsed, movesLeft, goalsLeft, steps, seconds of play at 60
// frames a second up to the level's result: a win's bonus time is not played), then a summary line: the games, wins, moves (the level's moves gone when it stopped) and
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
// seed and move, as standard error does, and the run fails. --jobs N (default: the machine's cores) plays the
// games in N worker processes, each a game at a time with its own engine and board (with --until-win a level's
// seeds stay in one worker, which stops at the first win); the lines, the records, the table and the exit status
// are those of one process, in the same order, and the summary's seconds are summed over the workers. Processes, not threads: the engine, its clock and its generator are one per process. --help prints
// the usage. Exit status 0, 1 when a level could not be played, a move did not come to rest or a record did not
// replay, 2 for bad arguments.
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "BotGame.h"
#include "DifficultyCurve.h"
#include "app/config/AssetTexts.h"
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
  std::optional<std::int64_t> jobs;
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
    } else if (arg == "--jobs") {
      const auto n = number(1, 1024);
      if (!n) return "--jobs needs a count of worker processes from 1 to 1024";
      options.jobs = *n;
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
    "  --jobs N            play the games in N worker processes, printing what one would (default: the cores)\n"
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

// One game as the run reports it: its line, its record, what standard error says of it, and its result and times
// for the tally. A worker process sends it back as one JSON line.
struct Outcome {
  bool played = false;  // a result came; otherwise the level could not be played on this seed
  bot::GameResult result;
  std::string line, record, error;
  double setup = 0.0, steps = 0.0;
};

Json ToJson(const bot::GameResult& r) {
  return Json{{"level", r.level},          {"seed", r.seed},
              {"won", r.won},              {"movesUsed", r.movesUsed},
              {"movesLeft", r.movesLeft},  {"goalsLeft", r.goalsLeft},
              {"steps", r.steps},          {"stalled", r.stalled},
              {"choiceSeconds", r.choiceSeconds}, {"moveSeconds", r.moveSeconds},
              {"moveSteps", r.moveSteps},  {"swapsTaken", r.swapsTaken}};
}

bot::GameResult ResultFrom(const Json& j) {
  bot::GameResult r;
  r.level = j.at("level").get<std::int32_t>();
  r.seed = j.at("seed").get<std::uint64_t>();
  r.won = j.at("won").get<bool>();
  r.movesUsed = j.at("movesUsed").get<std::int32_t>();
  r.movesLeft = j.at("movesLeft").get<std::int32_t>();
  r.goalsLeft = j.at("goalsLeft").get<std::int32_t>();
  r.steps = j.at("steps").get<std::int64_t>();
  r.stalled = j.at("stalled").get<std::string>();
  r.choiceSeconds = j.at("choiceSeconds").get<double>();
  r.moveSeconds = j.at("moveSeconds").get<double>();
  r.moveSteps = j.at("moveSteps").get<std::int64_t>();
  r.swapsTaken = j.at("swapsTaken").get<std::int32_t>();
  return r;
}

Json ToWire(std::size_t index, const Outcome& o) {
  return Json{{"index", index}, {"played", o.played}, {"result", ToJson(o.result)}, {"line", o.line},
              {"record", o.record}, {"error", o.error}, {"setup", o.setup}, {"steps", o.steps}};
}

std::optional<std::pair<std::size_t, Outcome>> FromWire(const std::string& text) {
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  try {
    Outcome o;
    o.played = j.at("played").get<bool>();
    o.result = ResultFrom(j.at("result"));
    o.line = j.at("line").get<std::string>();
    o.record = j.at("record").get<std::string>();
    o.error = j.at("error").get<std::string>();
    o.setup = j.at("setup").get<double>();
    o.steps = j.at("steps").get<double>();
    return std::pair{j.at("index").get<std::size_t>(), std::move(o)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Outcome PlayGame(std::int32_t level, std::uint64_t seed, const Options& options,
                 const level::LevelScope::SharedRecords& shared, bool recording) {
  Outcome outcome;
  try {
    Steady::time_point start = Steady::now();
    auto game = std::make_unique<bot::BotGame>(level, seed, options.moves, shared);
    game->SetSettleFrames(options.settleFrames);
    outcome.setup += SecondsSince(start);
    start = Steady::now();
    driver::GameRecord record;
    outcome.result = game->Play(recording ? &record : nullptr);
    outcome.steps = SecondsSince(start) - outcome.result.choiceSeconds;
    start = Steady::now();
    game.reset();
    outcome.setup += SecondsSince(start);
    outcome.played = true;
    outcome.line = Line(outcome.result).dump();
    if (recording) outcome.record = driver::ToJson(record).dump();
  } catch (const bot::MoveDidNotSettle& e) {
    // A hang of the game itself: loud, with what replays it.
    outcome.line = Json{{"level", level}, {"seed", seed}, {"move", e.move}, {"error", e.what()}}.dump();
    outcome.error = "tilvane-bot: level " + std::to_string(level) + ", seed " + std::to_string(seed) + ": " + e.what() + "\n";
  } catch (const std::exception& e) {
    outcome.line = Json{{"level", level}, {"seed", seed}, {"error", e.what()}}.dump();
  }
  return outcome;
}

// The games of a run in the order one process plays them: each level's seeds, level by level.
struct Game {
  std::int32_t level;
  std::uint64_t seed;
};

// Takes the games' outcomes in order: prints, records and tallies each, and says which games are left out (the
// rest of a level after it could not be played, or after its first win with --until-win).
class Report {
 public:
  Report(const Options& options, std::ostream* records) : _options(options), _records(records) {}

  // Whether the game is still to be played (false: its level has stopped).
  bool Wanted(const Game& game) const { return game.level != _stoppedLevel; }
  void Take(const Game& game, const Outcome& o) {
    if (_perLevel.empty() || _perLevel.back().first != game.level) _perLevel.emplace_back(game.level, Tally{});
    Tally& tally = _perLevel.back().second;
    std::cout << o.line << std::endl;
    if (!o.played) {
      std::cerr << o.error;
      _ok = false;
      _stoppedLevel = game.level;
      return;
    }
    _split.setup += o.setup;
    _split.steps += o.steps;
    _split.choice += o.result.choiceSeconds;
    _split.moving += o.result.moveSeconds;
    _split.movingSteps += o.result.moveSteps;
    tally.Add(o.result);
    if (_records) *_records << o.record << "\n";
    if (o.result.won && _options.untilWin) _stoppedLevel = game.level;
  }
  // A level none of whose games came to be played still has its row.
  void Level(std::int32_t level) {
    if (_perLevel.empty() || _perLevel.back().first != level) _perLevel.emplace_back(level, Tally{});
  }
  void Fail() { _ok = false; }

  bool Ok() const { return _ok; }
  const Split& Times() const { return _split; }
  const std::vector<std::pair<std::int32_t, Tally>>& PerLevel() const { return _perLevel; }

 private:
  const Options& _options;
  std::ostream* _records;
  std::vector<std::pair<std::int32_t, Tally>> _perLevel;
  Split _split;
  bool _ok = true;
  std::optional<std::int32_t> _stoppedLevel;
};

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// One process: the games in order, each level stopping as the report says.
void PlayInOrder(const std::vector<Game>& games, const Options& options, const level::LevelScope::SharedRecords& shared,
                 Report& report, bool recording) {
  for (const Game& game : games) {
    report.Level(game.level);
    if (report.Wanted(game)) report.Take(game, PlayGame(game.level, game.seed, options, shared, recording));
  }
}

// The runs of games a worker takes whole: one a game, or with --until-win one a level (its seeds in order, ended
// by its first win), so that no seed past a level's first win is played.
std::vector<std::vector<std::size_t>> Units(const std::vector<Game>& games, bool byLevel) {
  std::vector<std::vector<std::size_t>> units;
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (units.empty() || !byLevel || games[i].level != games[i - 1].level) units.emplace_back();
    units.back().push_back(i);
  }
  return units;
}

// The units still to play, shared by the workers, which take them in order as each becomes free: a worker slowed
// by the machine's other work takes fewer. A take is a run of units of one level, so that a worker reads a level
// once for several of its seeds, and runs shrink as the units left do, so that the workers end together.
class SharedQueue {
 public:
  SharedQueue(const std::vector<Game>& games, const std::vector<std::vector<std::size_t>>& units, std::size_t jobs)
      : _units(units.size()), _jobs(jobs) {
    // Where the level of each unit ends.
    _levelEnd.resize(units.size());
    for (std::size_t u = units.size(); u-- > 0;)
      _levelEnd[u] = u + 1 < units.size() && games[units[u + 1].front()].level == games[units[u].front()].level
                         ? _levelEnd[u + 1]
                         : u + 1;
    void* shared = ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("the bot cannot share its games with its workers");
    _next = new (shared) std::atomic<std::size_t>(0);
  }
  ~SharedQueue() { ::munmap(_next, sizeof(std::atomic<std::size_t>)); }
  SharedQueue(const SharedQueue&) = delete;
  SharedQueue& operator=(const SharedQueue&) = delete;

  // The next run of units [first, last), empty when none is left.
  std::pair<std::size_t, std::size_t> Take() {
    std::size_t first = _next->load();
    for (;;) {
      if (first >= _units) return {first, first};
      const std::size_t size = std::max<std::size_t>(1, (_units - first) / (4 * _jobs));
      const std::size_t last = std::min(first + size, _levelEnd[first]);
      if (_next->compare_exchange_weak(first, last)) return {first, last};
    }
  }

 private:
  static_assert(std::atomic<std::size_t>::is_always_lock_free, "the workers share the queue without a lock");
  std::size_t _units, _jobs;
  std::vector<std::size_t> _levelEnd;
  std::atomic<std::size_t>* _next = nullptr;
};

// Worker processes: each takes runs of units from the shared queue and sends each game's outcome back on its pipe;
// the outcomes are reported in the games' order as they arrive. A unit ends at a game the level could not be played
// on, or at a win with --until-win, and so does the rest of its run, which is of the same level. A worker may
// still play a game the report then leaves out (a later seed of a level that failed on another worker): it is
// never printed.
void PlayInWorkers(const std::vector<Game>& games, const std::vector<std::vector<std::size_t>>& units,
                   std::size_t jobs, const Options& options, const level::LevelScope::SharedRecords& shared,
                   Report& report, bool recording) {
  struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
  };
  std::vector<Worker> workers(jobs);
  SharedQueue queue(games, units, jobs);
  std::cout.flush();
  std::cerr.flush();
  for (std::size_t w = 0; w < jobs; ++w) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("the bot cannot make a pipe to a worker");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("the bot cannot start a worker process");
    if (pid == 0) {
      ::close(ends[0]);
      for (std::size_t other = 0; other < w; ++other) ::close(workers[other].fd);
      bool ok = true;
      for (auto [first, last] = queue.Take(); ok && first < last; std::tie(first, last) = queue.Take()) {
        bool levelDone = false;
        for (std::size_t u = first; u < last && ok && !levelDone; ++u)
          for (std::size_t i : units[u]) {
            const Outcome outcome = PlayGame(games[i].level, games[i].seed, options, shared, recording);
            ok = WriteAll(ends[1], ToWire(i, outcome).dump() + "\n");
            levelDone = !outcome.played || (outcome.result.won && options.untilWin);
            if (!ok || levelDone) break;
          }
      }
      ::close(ends[1]);
      bot::BotEngine::LetGoOfDataFolder();
      // Nothing of the parent's is torn down twice: its buffers, files and records stay the parent's.
      ::_exit(ok ? 0 : 1);
    }
    ::close(ends[1]);
    workers[w] = {pid, ends[0], {}};
  }
  std::vector<std::optional<Outcome>> outcomes(games.size());
  std::size_t next = 0;
  auto reportReady = [&] {
    for (; next < games.size(); ++next) {
      report.Level(games[next].level);
      if (!report.Wanted(games[next])) continue;
      if (!outcomes[next]) return;
      report.Take(games[next], *outcomes[next]);
      outcomes[next].reset();
    }
  };
  std::size_t open = jobs;
  std::vector<pollfd> polled;
  while (open > 0) {
    polled.clear();
    for (const Worker& worker : workers)
      if (worker.fd >= 0) polled.push_back({worker.fd, POLLIN, 0});
    if (::poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the bot lost its workers' pipes");
    }
    for (Worker& worker : workers) {
      if (worker.fd < 0) continue;
      const auto it = std::find_if(polled.begin(), polled.end(), [&](const pollfd& p) { return p.fd == worker.fd; });
      if (it == polled.end() || it->revents == 0) continue;
      char buffer[65536];
      const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(worker.fd);
        worker.fd = -1;
        --open;
        continue;
      }
      worker.pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
        if (auto taken = FromWire(worker.pending.substr(0, end)); taken && taken->first < games.size())
          outcomes[taken->first] = std::move(taken->second);
        worker.pending.erase(0, end + 1);
      }
    }
    reportReady();
  }
  for (Worker& worker : workers) {
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  // A game whose worker ended before sending it back is a failed game, reported in its place.
  for (; next < games.size(); ++next) {
    report.Level(games[next].level);
    if (!report.Wanted(games[next])) continue;
    if (!outcomes[next]) {
      Outcome lost;
      lost.line = Json{{"level", games[next].level}, {"seed", games[next].seed},
                       {"error", "the worker process playing this game ended before it was played"}}
                      .dump();
      outcomes[next] = std::move(lost);
    }
    report.Take(games[next], *outcomes[next]);
  }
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
  // The assets folder and the records every level reads alike are found and read once, not for every game;
  // so are the application's records and settings, which nothing changes while the bot plays.
  engine::Resources::SetAssetsRoot(engine::Resources::AssetsRoot());
  app::AssetTexts::KeepFirstReads(true);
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
  std::vector<Game> games;
  for (std::int32_t level : levels)
    for (std::int64_t i = 0; i < options.seeds; ++i) games.push_back({level, options.firstSeed + static_cast<std::uint64_t>(i)});
  Report report(options, records.get());
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::vector<std::vector<std::size_t>> units = Units(games, options.untilWin);
  const std::size_t jobs = std::min(units.size(), static_cast<std::size_t>(options.jobs.value_or(static_cast<std::int64_t>(cores))));
  try {
    if (jobs <= 1)
      PlayInOrder(games, options, *shared, report, records != nullptr);
    else
      PlayInWorkers(games, units, jobs, options, *shared, report, records != nullptr);
  } catch (const std::exception& e) {
    std::cerr << "tilvane-bot: " << e.what() << "\n";
    return 1;
  }
  Tally total;
  for (const auto& [level, tally] : report.PerLevel()) {
    total.games += tally.games;
    total.won += tally.won;
    total.movesLeft += tally.movesLeft;
    total.moves += tally.moves;
    total.steps += tally.steps;
    total.swaps += tally.swaps;
  }
  const Split& split = report.Times();
  const auto& perLevel = report.PerLevel();
  const bool ok = report.Ok();
  const double wall = SecondsSince(runStart);
  // The workers' time too, once they have been waited for.
  rusage children{};
  ::getrusage(RUSAGE_CHILDREN, &children);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  const double cpu =
      static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC + seconds(children.ru_utime) + seconds(children.ru_stime);
  const auto perSecond = [&](double seconds) { return seconds > 0.0 ? static_cast<double>(total.moves) / seconds : 0.0; };
  std::cout << Json{{"summary",
                     {{"games", total.games}, {"won", total.won}, {"winRate", total.WinRate()},
                      {"meanMovesLeft", total.MeanMovesLeft()}, {"moves", total.moves}, {"swapsTaken", total.swaps},
                      {"stepsPerMove", total.moves ? static_cast<double>(total.steps) / static_cast<double>(total.moves) : 0.0},
                      {"movesPerCpuSecond", perSecond(cpu)}, {"movesPerSecond", perSecond(wall)},
                      {"cpuSeconds", cpu}, {"wallSeconds", wall},
                      {"setupSeconds", split.setup}, {"choiceSeconds", split.choice}, {"stepSeconds", split.steps},
                      // With workers the seconds above are summed over them: the rest is what their mean leaves.
                      {"otherSeconds", wall - (split.setup + split.choice + split.steps) / static_cast<double>(std::max<std::size_t>(jobs, 1))},
                      {"jobs", std::max<std::size_t>(jobs, 1)},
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
    const tools::DifficultyCurve fitted = tools::FitDifficultyCurve(curve);
    out << tools::FormatDifficultyCurve(fitted);
    const std::vector<std::string> faults = tools::CheckDifficultyCurve(fitted);
    out << "\nAgainst the set's targets: " << (faults.empty() ? "the curve holds" : "") << "\n";
    for (const std::string& fault : faults) out << "- " << fault << "\n";
  }
  return ok ? 0 : 1;
}
